// One box of a lane that has a slide: a crate of a random size that either stands on the
// ground line, or floats 80 above it so that a sliding runner passes beneath.
#pragma once

#include "Classes/scene/OneJump/OJStickNode.h"

class ND2StickNode : public OJStickNode {
public:
    static ND2StickNode* create(bool first) { return engine::create<ND2StickNode>(first); }
    using OJStickNode::init;
    /// Makes nothing: the picture comes with each placement.
    bool init(bool first);

    /// 0 a ground box, 1 a raised box.
    virtual int getType() const { return type_; }

    void refresh() override { resetStatus(); }
    /// Draws a new size and kind and makes the picture and its body anew.
    void resetStatus();
    /// The box's own rectangle in the world, raised with the box.
    engine::Rect getBoxRect() const override;

    static constexpr int kMinWidth = 100, kWidthRange = 20;
    static constexpr int kMinHeight = 110, kHeightRange = 20;
    static constexpr float kRaise = 80;
    static constexpr int kGround = 0, kRaised = 1;

private:
    int type_ = kGround;
};
