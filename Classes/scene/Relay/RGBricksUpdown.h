// Relay obstacles whose windows slide up and down inside a clipped column: kind 2, one
// window 450 high between two columns of bricks, and kind 3 (never dealt), two narrow
// columns side by side whose windows move in opposite directions.
#pragma once

#include "Classes/scene/Relay/RGBricksBaseNode.h"

namespace engine {
class ClippingNode;
}

/// A clipping node showing the rectangle (0, 0, width, height) of its children.
engine::ClippingNode* addClippedColumn(engine::Node* parent, float width, float height);

class RGBricksNodeUpdown : public RGBricksBaseNode {
public:
    static constexpr float kWindow = 450;
    static constexpr float kSpeed = 200;  // units per second
    static constexpr int kColumnBricks = 19;

    static RGBricksNodeUpdown* create() { return engine::create<RGBricksNodeUpdown>(); }
    bool init();

    /// The node whose y is the window's top edge.
    engine::Node* getWindowNode() const { return window_; }

private:
    engine::Node* window_ = nullptr;  // in the clipping node
};

class RGBricksDoubleUpdown : public RGBricksBaseNode {
public:
    static constexpr float kSpeed = 200;
    static constexpr int kStackBricks = 6;

    static RGBricksDoubleUpdown* create() { return engine::create<RGBricksDoubleUpdown>(); }
    bool init();
    /// A column of square bricks at `column` (0 or 1) with its moving window; `swap` starts
    /// it in the upper half, heading the other way.
    engine::Node* addUpdownBricks(engine::Node* parent, int column, bool swap);
};
