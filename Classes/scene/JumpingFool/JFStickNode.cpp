/*
 * Builds a pair of sticks around a random opening and watches it pass the hero. The sliding runs
 * on inner_, which leaves this node's own position free for other movement. update() compares the
 * inner node's screen x with the stored one to catch an edge crossing the hero.
 */
#include "Classes/scene/JumpingFool/JFStickNode.h"

#include <cstdlib>

#include "Classes/scene/JumpingFool/JFJumper.h"
#include "Classes/scene/JumpingFool/JFSingleStick.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr double kGapLow = 0.22, kGapHigh = 0.3, kGapStretch = 1.1;
constexpr double kMargin = 0.1;     // of the play height, the least of each visible length
constexpr float kPastScreen = 800;  // half a stick: its far half lies off the screen

FiniteTimeAction* slide(double distance) {
    return moveBy(float(std::abs(distance)) / JFStickNode::kSpeed, {0, float(distance)});
}

}  // namespace

// The gap is 0.286 of the play height, and the draw splits the rest, leaving at least a tenth to
// either stick. Height 1000 and draw 300 give gap 286, upper 400 and lower 314. The height must
// leave a range of at least 1, as a remainder by 0 is undefined.
JFStickNode::Opening JFStickNode::makeOpening(double a, long draw) {
    double gap = (a * kGapLow * kGapStretch + a * kGapHigh * kGapStretch) / 2;
    double upper = a * kMargin + double(draw % long(a - gap - 2 * kMargin * a));
    return {gap, upper, a - upper - gap};
}

bool JFStickNode::init() {
    inner_ = Node::create();
    inner_->setPosition(0, 0);
    addChild(inner_);
    // Still 0 here, left of both crossing points, so the first update after the pair is placed
    // reports no crossing.
    lastX_ = innerScreenX();
    generateSticks();
    scheduleUpdate();
    return true;
}

void JFStickNode::generateSticks() {
    double a = double(director().visibleSize().height) * (1 - kGroundShare);
    opening_ = makeOpening(a, lrand48());
    auto [gap, u, l] = opening_;
    JFSingleStick* upper = JFSingleStick::create();
    upper->setPosition(0, float(a - u) + kPastScreen);
    inner_->addChild(upper);
    JFSingleStick* lower = JFSingleStick::create();
    lower->setPosition(0, float(a - u - gap) - kPastScreen);
    lower->setFlippedY(true);
    inner_->addChild(lower);
    // Both orders add up to zero, so the loop does not drift; the draw picks which way it slides
    // first.
    bool even = lrand48() % 2 == 0;
    FiniteTimeAction* loop = even ? sequence(slide(-l), slide(l), slide(u), slide(-u))
                                  : sequence(slide(u), slide(-u), slide(-l), slide(l));
    inner_->run(repeatForever(loop));
}

float JFStickNode::innerScreenX() const {
    return inner_->convertToWorld({0, 0}).x;
}

void JFStickNode::update(float) {
    JumpingFoolGameLayer* layer = JumpingFoolGameLayer::instance;
    JFJumper* hero = layer ? layer->getJumper() : nullptr;
    if (!hero || hero->getJumpTimes() == 0) {
        return;
    }
    float x = innerScreenX();
    float left = hero->positionX() - kHeroHalfWidth, right = hero->positionX() + kHeroHalfWidth;
    // The trailing edge has passed the hero's left side: with the hero at x 200, the pair's x has
    // dropped below 84.5.
    if (lastX_ + kHalfWidth >= left && left > x + kHalfWidth && layer->getScoreNode()) {
        layer->getScoreNode()->addScore(1, true);
    }
    if (x + 2 * kHalfWidth < 0) {
        removeFromParent();
        // Removal may destroy this node, so its fields must not be touched afterwards.
        return;
    }
    // The leading edge has reached the hero's right side: with the hero at x 200, the pair's x has
    // dropped below 315.5.
    if (right <= lastX_ - kHalfWidth && right > x - kHalfWidth) {
        hero->setPassStick(true);
    }
    lastX_ = x;
}
