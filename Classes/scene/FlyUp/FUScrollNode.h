// The FlyUp world and its camera: it moves down under a hero who climbs above screen height
// 1000, and never back up.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class FUScrollNode : public GLNode {
public:
    static FUScrollNode* create() { return engine::create<FUScrollNode>(); }
    bool init() { return true; }

    void update(float dt) override;

    static constexpr float kHeroTop = 1000;
};
