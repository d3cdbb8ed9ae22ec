// The moving scene of the Battle game: ground, bombs, hero, enemies and thorns, slid one
// field to the left at each new turn.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class BASceneParent : public GLNode {
public:
    static BASceneParent* create() { return engine::create<BASceneParent>(); }
    bool init() { return true; }
};
