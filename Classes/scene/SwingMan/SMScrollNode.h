// The SwingMan world and its camera: it moves down under a hero who climbs above screen
// height 1000, and never back up.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class SMScrollNode : public GLNode {
public:
    static SMScrollNode* create() { return engine::create<SMScrollNode>(); }
    bool init() { return true; }

    void update(float dt) override;

    static constexpr float kHeroTop = 1000;
};
