// The FlyUp world and its camera: it moves down under a hero who climbs above screen height
// 1000, and never back up.
#pragma once

#include "Classes/scene/Climb/ClimbScrollNode.h"

class FUScrollNode : public ClimbScrollNode {
public:
    static FUScrollNode* create() { return engine::create<FUScrollNode>(); }

    void update(float dt) override;
};
