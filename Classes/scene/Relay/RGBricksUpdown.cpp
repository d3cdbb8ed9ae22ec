/*
 * Builds obstacles whose bricks do not move against each other: two stacks with a fixed gap
 * between them hang on one node, and sliding that node moves the window. A clipping node of the
 * obstacle's size hides whatever part of the stacks slides below the ground or above the top. The
 * starting height is random, and the sliding itself is handed to GLViewUtil.
 */
#include "Classes/scene/Relay/RGBricksUpdown.h"

#include <cstdlib>

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

using engine::Vec2;

engine::ClippingNode* addClippedColumn(engine::Node* parent, float width, float height) {
    auto* stencil = engine::DrawNode::create();
    const engine::Color4F clear{0, 0, 0, 0};
    // Only the polygon's shape matters to the stencil, so it is drawn in a transparent colour.
    stencil->drawPolygon({{0, 0}, {width, 0}, {width, height}, {0, height}}, clear, 2, clear);
    auto* clip = engine::ClippingNode::create(stencil);
    parent->addChild(clip);
    return clip;
}

bool RGBricksNodeUpdown::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::NodeUpdown);
    const float u = relay::unit(), s = relay::sky();
    engine::ClippingNode* clip = addClippedColumn(this, 4 * u, s);
    window_ = engine::Node::create();
    clip->addChild(window_);
    auto* upper = RGBrickHeap::create({4 * u, u}, kColumnBricks);
    auto* lower = RGBrickHeap::create({4 * u, u}, kColumnBricks);
    window_->addChild(upper);
    window_->addChild(lower);
    // This puts the lower column's top 450 below the node's origin. For no hole to show at either
    // end of the slide, 19 u must be at least s - 450.
    lower->setPosition(0, -(kColumnBricks * u + kWindow));
    // At y = 450 the window rests on the ground; at y = s it touches the top.
    const Vec2 low{0, kWindow}, high{0, s};
    const Vec2 start = low + (high - low) * glrandom::fraction();
    GLViewUtil::getInstance()->runUpDownAction(window_, start, low, high, kSpeed, (lrand48() & 1) != 0);
    setContentRect({0, 0, 4 * u, s});
    return true;
}

bool RGBricksDoubleUpdown::init() {
    RGBricksBaseNode::init();
    setBricksType(RGBricksType::DoubleUpdown);
    const float u = relay::unit();
    engine::ClippingNode* clip = addClippedColumn(this, 4 * u, relay::sky());
    addUpdownBricks(clip, 0, false);
    addUpdownBricks(clip, 1, true);
    setContentRect({0, 0, 4 * u, relay::sky()});
    return true;
}

// The window's bottom edge runs from the ground up to where the upper stack meets the top.
engine::Node* RGBricksDoubleUpdown::addUpdownBricks(engine::Node* parent, int column, bool swap) {
    const float u = relay::unit(), side = 2 * u;
    const float window = 6 * u + RGBricksNodeUpdown::kWindow;
    const float stack = kStackBricks * side;
    auto* holder = engine::Node::create();
    parent->addChild(holder);
    auto* lower = RGBrickHeap::create({side, side}, kStackBricks);
    auto* upper = RGBrickHeap::create({side, side}, kStackBricks);
    holder->addChild(lower);
    holder->addChild(upper);
    lower->setPosition(0, -stack);
    upper->setPosition(0, window);
    const float x = side * float(column), top = relay::sky() - window;
    const Vec2 low{x, 0}, high{x, top};
    const float half = top / 2;
    // The two columns start in separate halves: with top = 600 and a fraction of 0.5, the first
    // starts at 150 and the second at 450.
    const Vec2 start{x, (swap ? half : 0) + half * glrandom::fraction()};
    GLViewUtil::getInstance()->runUpDownAction(holder, start, low, high, kSpeed, swap);
    return holder;
}
