// The SwingMan world and its camera: it moves down under a hero who climbs above screen
// height 1000, and never back up.
#pragma once

#include "Classes/scene/Climb/ClimbScrollNode.h"

class SMScrollNode : public ClimbScrollNode {
public:
    static SMScrollNode* create() { return engine::create<SMScrollNode>(); }

    void update(float dt) override;
};
