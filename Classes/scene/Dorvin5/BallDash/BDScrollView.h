// The scrolling world of the BallDash game: it holds the ground, the hero and the patterns and
// slides only up and down, keeping a climbing hero at two fifths of the screen height.
#pragma once

#include "engine/scene/Node.h"

class BDScrollView : public engine::Node {
public:
    static BDScrollView* create() { return engine::create<BDScrollView>(); }
    bool init() { return true; }

    /// Follows the hero while it is above two fifths of the screen height in the world.
    void updateCheck(float dt);
};
