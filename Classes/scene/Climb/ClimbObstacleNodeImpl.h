// The members of the climbing games' obstacle frame and the layouts of the shared kinds;
// included only by the game's obstacle source, which instantiates them for its own obstacle.
// Points are in the obstacle's space, whose origin lies on the window's left edge at the
// pipes' height; pendulums and propellers hang from their pipe's tip, in that pipe's space.
#pragma once

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>

#include "Classes/scene/Climb/ClimbObstacleNode.h"
#include "Classes/scene/Climb/ClimbParts.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/actions/Actions.h"

namespace climbparts {

// How far in from its gap-side end a pipe's tip lies, in the pipe's own units; the arms hang from
// there.
constexpr float kTipInset = 5;

// The anchor is the end that faces the gap, so a pipe's position is the gap's edge on its side,
// however long the picture is.
inline GLSPrite* makePipe(engine::Vec2 anchor) {
    GLSPrite* pipe = GLSPrite::create("sm_pipe.png");
    pipe->setAnchor(anchor);
    pipe->tiePhysicsBox(kTouchableBitmask, kHazardTag, pipe->contentSize(), false);
    return pipe;
}

template <class SwinBall>
SwinBall* hangSwinBall(GLSPrite* pipe, engine::Vec2 tip, float scale) {
    SwinBall* arm = SwinBall::create();
    arm->setScale(scale);
    arm->setPosition(tip);
    pipe->addChild(arm);
    return arm;
}

}  // namespace climbparts

// Builds both pipes but leaves them unplaced and gives them no motion; initType() does that later,
// because the layouts depend on where the column has put the obstacle.
template <class Self, class Type>
bool ClimbObstacleNode<Self, Type>::init(Type type) {
    type_ = type;
    leftPipe_ = climbparts::makePipe({1, 0.5f});
    rightPipe_ = climbparts::makePipe({0, 0.5f});
    addChild(leftPipe_);
    addChild(rightPipe_);
    const engine::Size left = leftPipe_->contentSize(), right = rightPipe_->contentSize();
    // The left pipe's gap end is its right side and the right pipe's is its left side, hence the
    // width minus the inset here and the bare inset below.
    leftTip_ = {left.width - climbparts::kTipInset, left.height / 2};
    rightTip_ = {climbparts::kTipInset, right.height / 2};
    // The default for kinds whose parts stay near the pipes. Layouts whose parts reach higher set
    // their own value later, so this has to come before them.
    passHeight_ = rightPipe_->getFactSize(false).height / 2 + kPassAbove;
    passed_ = false;
    return true;
}

// The pipes' anchors make these two positions the gap's edges: a centre of 540 and a gap of 450
// put them at 315 and 765. The layouts read both stored values back to size their parts.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::placePipes(float centre, float gap) {
    gapWidth_ = gap;
    centerX_ = centre;
    leftPipe_->setPosition(centre - gap / 2, 0);
    rightPipe_->setPosition(centre + gap / 2, 0);
}

// A kind outside the table keeps the bare pipes.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initType(int index) {
    index_ = index;
    // Must come before the layout runs: kinds such as initShenshuo() open no gap of their own and
    // take their strokes from this one.
    self().adjustPipePositioin(kDefaultGap);
    // The subtraction is unsigned, so a type of 0 wraps round to a huge entry and fails the range
    // test below, while type 1 picks entry 0.
    const size_t entry = size_t(type_) - 1;
    if (entry < std::size(Self::kLayouts)) {
        (self().*Self::kLayouts[entry])();
    }
}

// The answer latches: once true it stays true even if the hero falls back. Without a running layer
// or a hero, the last answer stands.
template <class Self, class Type>
bool ClimbObstacleNode<Self, Type>::checkPassed() {
    auto* layer = Self::Layer::instance;
    if (passed_ || !layer || !layer->getLeadSprite()) {
        return passed_;
    }
    const auto& hero = *layer->getLeadSprite();
    const float bottom = hero.getWorldPosition().y - hero.getFactSize(false).height / 2;
    // Both heights are world heights, so the scrolling of the column cancels out. The comparison
    // includes equality: a bottom exactly at the pass height counts.
    passed_ = bottom >= getWorldPosition().y + passHeight_;
    return passed_;
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initNormal() {}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initShenshuo() {
    climbparts::runPipesTowardsCentre(leftPipe_, rightPipe_, gapWidth_, Self::kTimes.closeTime, 0);
}

// Both pendulums start hanging straight down and swing in step.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initZhongbai() {
    using namespace climbparts;
    using SwinBall = typename Self::SwinBall;
    const ClimbTimes& times = Self::kTimes;
    self().adjustPipePositioin(600);
    runSwing(hangSwinBall<SwinBall>(leftPipe_, leftTip_, 0.65f), times.swingAngle, times.swingStep);
    runSwing(hangSwinBall<SwinBall>(rightPipe_, rightTip_, 0.65f), times.swingAngle, times.swingStep);
}

// Two propellers, one on each pipe, start half a turn apart and share one draw of the direction,
// so they turn the same way. The pass height grows with the arm, since an upright arm reaches its
// length above the pipe.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initFengshan() {
    using SwinBall = typename Self::SwinBall;
    self().adjustPipePositioin(550);
    const bool clockwise = climbparts::oddDraw();
    SwinBall* left = climbparts::hangSwinBall<SwinBall>(leftPipe_, leftTip_, 0.75f);
    left->runCircleAction(0, clockwise);
    climbparts::hangSwinBall<SwinBall>(rightPipe_, rightTip_, 0.75f)->runCircleAction(180, clockwise);
    passHeight_ = left->getLength() + kPassAbove;
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initLaihuiqiu() {
    using namespace climbparts;
    self().adjustPipePositioin(600);
    // The ball's centre turns back half a width before each pipe, so its rim just reaches the
    // pipe's end. In a gap of 600, a ball 100 wide moves its centre 250 to either side of the
    // middle.
    const float half = ballWidth(0.6f) / 2;
    GLSPrite* ball = addBall(this, 0.6f, {centerX_, 0});
    motion().runSpeedSlowStraightLineRepeat(ball, {centerX_ - gapWidth_ / 2 + half, 0},
                                            {centerX_ + gapWidth_ / 2 - half, 0}, Self::kTimes.ballGlide,
                                            oddDraw(), kGlideTag);
}

// Keeps the default gap, and each pipe's stroke is the whole of it.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initZhangji() {
    climbparts::runPipesInTurn(leftPipe_, rightPipe_, gapWidth_, Self::kTimes.strikeTime,
                               Self::kTimes.strikePause);
}

// A single propeller in the middle of the gap. It is a child of the obstacle and not of a pipe, so
// its position is in the obstacle's space.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initYuanquan() {
    using SwinBall = typename Self::SwinBall;
    self().adjustPipePositioin(650);
    SwinBall* propeller = SwinBall::create();
    // The length is read before the scale is set, so that the arm comes out at half the gap: a
    // length of 500 in a gap of 650 gives 325 / 500 = 0.65.
    propeller->setScale(gapWidth_ / 2 / propeller->getLength());
    propeller->setPosition(centerX_, 0);
    addChild(propeller);
    // A whole degree from 0 to 359. It is drawn in a statement of its own because the order in
    // which a call's arguments are evaluated is unspecified, and the direction below is a second
    // draw from the same generator.
    const float start = float(lrand48() % 360);
    propeller->runCircleAction(start, climbparts::oddDraw());
    passHeight_ = propeller->getLength() + kPassAbove;
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initShuanxing() {
    using namespace climbparts;
    self().adjustPipePositioin(700);
    // Path radius plus half a ball makes half the gap, so the balls' rims just touch the pipes'
    // ends as they pass.
    const float r = gapWidth_ / 2 - ballWidth(0.6f) / 2;
    // Drawn once for both balls: they start opposite each other, and the same turn in the same
    // time keeps them so.
    const float angle = oddDraw() ? 120 : -120;
    for (float y : {-r, r}) {
        runCircling(addBall(this, 0.6f, {centerX_, y}), {centerX_, 0}, Self::kTimes.circleStep, angle, 4);
    }
    // The balls' rims rise to half the gap, here 350 above the pipes, so the hero has to clear
    // 550.
    passHeight_ = gapWidth_ / 2 + kPassAbove;
}

// The same motion as initShenshuo(), with the quick timing and a pause in place of none.
template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initZhangji02() {
    climbparts::runPipesTowardsCentre(leftPipe_, rightPipe_, gapWidth_, Self::kTimes.quickCloseTime,
                                      Self::kTimes.quickClosePause);
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initPengzhangqiu() {
    using namespace climbparts;
    self().adjustPipePositioin(700);
    GLSPrite* ball = addBall(this, 0.5f, {centerX_, 0});
    // Two swelling steps have to take the scale from 0.5 to the one at which the ball is as wide
    // as the gap. With a gap of 700 and a picture 200 wide that is 3.5, so each step adds (3.5 -
    // 0.5) / 2 = 1.5.
    runSwelling(ball, (gapWidth_ / ball->contentSize().width - 0.5f) / 2, 0.85f);
    ball->run(engine::repeatForever(engine::rotateBy(1, 90)));
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initSanxing() {
    using namespace climbparts;
    self().adjustPipePositioin(750);
    const float c = gapWidth_ / 2 - ballWidth(0.5f) / 2;
    const float angle = oddDraw() ? 90 : -90;
    for (float degrees : {0.f, 120.f, 240.f}) {
        // Radians for the cosine and sine. The balls start 120 degrees apart, the first level with
        // the pipes on the right, and the shared angle keeps that spacing.
        const float t = degrees * std::numbers::pi_v<float> / 180;
        runCircling(addBall(this, 0.5f, {centerX_ + c * std::cos(t), c * std::sin(t)}), {centerX_, 0},
                    Self::kTimes.circleStep, angle, 1);
    }
    passHeight_ = gapWidth_ / 2 + kPassAbove;
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initShangxiaqiu() {
    using namespace climbparts;
    // The glides turn 100 beyond the gap's edges. With the default gap of 450 each ball travels
    // 325 to either side of the centre, above or below the pipes.
    const float left = centerX_ - gapWidth_ / 2 - 100, right = centerX_ + gapWidth_ / 2 + 100;
    for (float y : {200.f, -200.f}) {
        GLSPrite* ball = addBall(this, 0.6f, {centerX_, y});
        // The flag differs between the upper and the lower ball, so the two do not glide in step.
        motion().runSpeedSlowStraightLineRepeat(ball, {left, y}, {right, y}, Self::kTimes.ballsGlide, y > 0,
                                                kGlideTag);
    }
    // The upper ball's centre line at 200, plus the usual 200 above it.
    passHeight_ = 400;
}

template <class Self, class Type>
void ClimbObstacleNode<Self, Type>::initLuoxuanshuanxing() {
    using namespace climbparts;
    self().adjustPipePositioin(650);
    const float width = ballWidth(0.6f);
    // c0 is the centre of a ball that touches the left pipe, and 3 x e is the way from there to
    // one that touches the right pipe. A gap of 650 and a ball 110 wide give e = 180, with c0 at
    // 270 left of the centre.
    const float c0 = centerX_ - gapWidth_ / 2 + width / 2, e = (gapWidth_ - width) / 3;
    const float angle = oddDraw() ? -180 : 180;
    // The balls circle c0 + e and c0 + 2e at radius e, so their paths overlap. They start on the
    // outer sides, half a turn out of phase, and must turn the same way at the same pace: then
    // their centres are never closer than e, which is reached when each is at its inner side.
    runCircling(addBall(this, 0.6f, {c0, 0}), {c0 + e, 0}, Self::kTimes.spiralStep, angle, 1);
    runCircling(addBall(this, 0.6f, {c0 + 3 * e, 0}), {c0 + 2 * e, 0}, Self::kTimes.spiralStep, angle, 1);
}
