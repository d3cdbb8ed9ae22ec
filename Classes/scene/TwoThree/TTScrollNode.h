// The world of the TwoThree game (cubes, hero, debris): it moves so that the hero stays at
// the screen's horizontal middle while the staircase climbs at 45 degrees.
#pragma once

#include "engine/scene/Node.h"

class TTScrollNode : public engine::Node {
public:
    static TTScrollNode* create() { return engine::create<TTScrollNode>(); }

    /// The camera step of a frame.
    void adjustPosition();
};
