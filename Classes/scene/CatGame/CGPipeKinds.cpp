/*
 * Gives the tube kinds their motions. showAction runs when the group has placed the tube and, in
 * most kinds here, starts an endless motion; activeAsTarget releases or starts motion once the
 * tube is the target, and in the B01 to B05 kinds moves the hero's tube. The loops are mostly
 * built from relative legs that cancel out, so a round ends where it began. kMotionTag marks the
 * main motion, and the kinds that hold a Speed use it to see whether that motion is still running.
 */
#include "Classes/scene/CatGame/CGPipeKinds.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "Classes/scene/CatGame/CGPipeGroup.h"
#include "Classes/scene/CatGame/CGRoleSprite.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/SceneBase/VKParabola.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfRoot = 0.7071f;
// The names tell of speed, not of direction on the screen: kUp gathers speed, kDown loses it.
constexpr VarType kUp = VarType::Accelerate, kDown = VarType::Decelerate;

float windowWidth() {
    return director().visibleSize().width;
}

float randomSign() {
    return lrand48() % 2 == 0 ? 1.0f : -1.0f;
}

// Needs a live game layer. The callers take a null result to mean that there is no tube to move.
CGPipeSprite* heroTube() {
    return CatGameGameLayerBase::instance->getRoleSprite()->getTiePipeSprite();
}

// The steps should add up to nothing, or end by placing the node again: what is left over from
// relative steps piles up round after round.
void loop(Node* node, const std::vector<FiniteTimeAction*>& steps, int tag = CGPipeSprite::kMotionTag) {
    node->run(repeatForever(sequence(steps)), tag);
}

// One radius serves for both axes, so the path is a circle.
VKCircleVarBy* arc(float duration, Vec2 centre, float radius, float angle, VarType type) {
    VKCircleVarBy* action = VKCircleVarBy::create(duration, centre, radius, radius, angle, type);
    action->setChangeRotation(true);
    return action;
}

/// Tilts to one side and back, then to the other and back, for ever.
void tilt(Node* node, float angle, float step) {
    // With angle 90 the turn from the starting rotation goes 0, 90, 0, -90, 0, slowing towards
    // either end and gathering speed on the way back.
    loop(node, {VKRotateVarBy::create(step, angle, kDown), VKRotateVarBy::create(step, -angle, kUp),
                VKRotateVarBy::create(step, -angle, kDown), VKRotateVarBy::create(step, angle, kUp)});
}

/// Circles the home position at radius 200 from a random point, one turn every 2 s.
void circleHome(CGPipeSprite* tube) {
    Vec2 home = tube->getInitPosition();
    float t = float(drand48()) * 2 * kPi;
    // The start lies on the same circle that the action is given; for t = pi / 2 it is 200
    // straight above home.
    tube->setPosition(home + Vec2{std::cos(t), std::sin(t)} * 200);
    tube->run(repeatForever(VKCircleVarBy::create(2, home, 200, 200, 360 * randomSign(), VarType::Uniform)),
              CGPipeSprite::kMotionTag);
}

/// Keeps the newest motion of a tube alive while the tube may still speed it up.
void holdMotion(Speed*& held, Speed* motion) {
    // The new motion is retained before the old one is released, so it survives even if both are
    // the same object.
    motion->retain();
    if (held) {
        held->release();
    }
    held = motion;
}

GLSPrite* ball(float scale) {
    GLSPrite* sprite = GLSPrite::create("cg_ball.png");
    sprite->setScale(scale);
    sprite->tiePhysicsCircle(kTouchableBitmask, 4, sprite->contentSize().height / 2, false);
    return sprite;
}

}  // namespace

bool CGPipeSpriteB02::init() {
    if (!CGPipeSprite::init()) {
        return false;
    }
    // Set after the base init, so that nothing there can overwrite it.
    errorRate = 1.2f;
    return true;
}

bool CGPipeSpriteB04::init() {
    if (!CGPipeSprite::init()) {
        return false;
    }
    errorRate = 1.25f;
    return true;
}

void CGPipeSpriteB::showAction() {
    CGPipeSprite::showAction();
    conveyor(2);
}

void CGPipeSpriteC::showAction() {
    CGPipeSprite::showAction();
    run(repeatForever(rotateBy(1, 180 * randomSign())), kMotionTag);
}

void CGPipeSpriteD::showAction() {
    CGPipeSprite::showAction();
    circleHome(this);
}

void CGPipeSpriteE::showAction() {
    CGPipeSprite::showAction();
    sideSwing(this, 20, 0.8f);
}

CGPipeSpriteF::~CGPipeSpriteF() {
    if (motion_) {
        motion_->release();
    }
}

void CGPipeSpriteF::showAction() {
    CGPipeSprite::showAction();
    float a = 350 * randomSign();
    // From home the path runs (-a, 150), (-a, -450), (a, 150), (a, -450) and back to (-a, 150):
    // two straight drops joined by two rising diagonals. The random sign of a picks the side it
    // starts on.
    setPosition(getInitPosition() + Vec2{-a, 150});
    std::vector<FiniteTimeAction*> legs;
    for (Vec2 leg : {Vec2{0, -600}, Vec2{2 * a, 600}, Vec2{0, -600}, Vec2{-2 * a, 600}}) {
        // A leg is split in half, gathering speed and then losing it, so the tube slows into the
        // corners. A leg takes 0.75 s and a round 3 s.
        legs.push_back(VKMoveVarBy::create(0.375f, leg * 0.5f, kUp));
        legs.push_back(VKMoveVarBy::create(0.375f, leg * 0.5f, kDown));
    }
    // At factor 0 the motion is already running but makes no progress, so the tube waits at its
    // first corner.
    holdMotion(motion_, speed(repeatForever(sequence(legs)), 0));
    run(motion_, kMotionTag);
}

void CGPipeSpriteF::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    // The retained pointer stays valid after the motion has been stopped or replaced, so the tag
    // is compared to make sure the tube still runs it.
    if (motion_ && actionByTag(kMotionTag) == motion_) {
        motion_->setFactor(1);
    }
}

void CGPipeSpriteG::showAction() {
    CGPipeSprite::showAction();
    // Unseen until it becomes the target, when the sweeps fade it in.
    setOpacity(0);
}

void CGPipeSpriteG::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    Vec2 home = getInitPosition();
    setPosition(home);
    setOpacity(0);
    // The circles are centred this far to the left and right of home, so both pass through home.
    float a = windowWidth() / 2 + getFactSize(false).height / 2;
    auto sweep = [a](Vec2 centre) {
        // The fades match the two arcs in length, so the tube is fully visible just as the first
        // arc ends and gone again at the end of the second.
        return spawn(sequence(arc(0.375f, centre, a, 45, kUp), arc(0.375f, centre, a, 45, kDown)),
                     sequence(fadeIn(0.375f), fadeOut(0.375f)));
    };
    Vec2 left = home - Vec2{a, 0}, right = home + Vec2{a, 0};
    // The two starting points lie 45 degrees along their circles from home, as far as the first
    // arc turns. Placing the tube afresh makes the jump between the circles, while its opacity is
    // 0.
    loop(this, {place(left + Vec2{kHalfRoot * a, kHalfRoot * a}), sweep(left),
                place(right - Vec2{kHalfRoot * a, kHalfRoot * a}), sweep(right)});
}

void CGPipeSpriteH::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    setPosition(getInitPosition());
    // From the middle of the window, b takes the tube just out of sight. With a window 640 wide
    // and a tube 200 wide it is 420, so x goes from 320 to 740 and the tube's near edge is at 640.
    // The four hops go out and back on one side, then on the other.
    float b = randomSign() * (windowWidth() + getFactSize(false).width) / 2, e = 300 * randomSign();
    loop(this, {VKParabola::create(0.75f, b, -e, 0, 1), VKParabola::create(0.75f, -b, e, 0, 1),
                VKParabola::create(0.75f, -b, -e, 0, 1), VKParabola::create(0.75f, b, e, 0, 1)});
}

void CGPipeSpriteI::showAction() {
    CGPipeSprite::showAction();
    auto body = [this](bool on) {
        return call([this, on] {
            // The body is looked up when the step runs, as the tube may have none by then.
            if (physicsBody()) {
                physicsBody()->setEnabled(on);
            }
        });
    };
    // The body is off while the tube grows by 0.2 and returns, and on while it shrinks by 0.2 and
    // returns. A round takes 1.6 s.
    loop(this, {body(false), VKScaleVarBy::create(0.4f, 0.2f, kDown), VKScaleVarBy::create(0.4f, -0.2f, kUp),
                body(true), VKScaleVarBy::create(0.4f, -0.2f, kDown), VKScaleVarBy::create(0.4f, 0.2f, kUp)});
}

void CGPipeSpriteJ::showAction() {
    CGPipeSprite::showAction();
    float w = getFactSize(false).width, width = windowWidth();
    bool fromLeft = lrand48() % 2 == 0;
    setPositionX(fromLeft ? w / 2 : width - w / 2);
    // With a window 640 wide and a tube 200 wide b is 210, so a tube starting at x = 100 turns at
    // 310, 520 and 730, coming back to 100 after each run. The last run carries its centre past
    // the far edge.
    float b = ((width / 2 - w / 2) / 2 + 100) * (fromLeft ? 1 : -1);
    std::vector<FiniteTimeAction*> runs;
    for (float k : {1.0f, 2.0f, 3.0f}) {
        runs.push_back(VKMoveVarBy::create(0.5f, {b * k, 0}, kDown));
        runs.push_back(VKMoveVarBy::create(0.5f, {-b * k, 0}, kUp));
    }
    loop(this, runs);
}

void CGPipeSpriteK::showAction() {
    CGPipeSprite::showAction();
    float w = getFactSize(false).width;
    setPosition({w / 2, getInitPosition().y - 200});
    // A quarter of the way between the two edge positions, so four hops cross the window: at 640
    // and 200 it is 110, and x goes from 100 to 540. The next four hops go back.
    float c = (windowWidth() / 2 - w / 2) / 2;
    std::vector<FiniteTimeAction*> hops;
    for (float side : {1.0f, -1.0f}) {
        for (int i = 0; i < 4; ++i) {
            hops.push_back(VKParabola::create(0.4f, c * side, c + 150, 0, 1));
        }
    }
    loop(this, hops);
}

CGPipeSpriteL::~CGPipeSpriteL() {
    if (motion_) {
        motion_->release();
    }
}

void CGPipeSpriteL::showAction() {
    CGPipeSprite::showAction();
    float r = windowWidth() / 2;
    // The centre is one radius to the side, so home lies on the circle and the motion starts
    // there.
    Vec2 centre = getInitPosition() + Vec2{r * randomSign(), 0};
    holdMotion(motion_,
               speed(repeatForever(sequence(arc(0.7f, centre, r, -90, kDown), arc(0.7f, centre, r, 90, kUp),
                                            arc(0.7f, centre, r, 90, kDown), arc(0.7f, centre, r, -90, kUp))),
                     0));
    run(motion_, kMotionTag);
}

void CGPipeSpriteL::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    if (motion_ && actionByTag(kMotionTag) == motion_) {
        motion_->setFactor(1);
    }
}

void CGPipeSpriteM::showAction() {
    CGPipeSprite::showAction();
    sideSwing(this, 20, 1.5f);
    // The turn has a tag of its own beside the swing; a full turn takes 2.25 s.
    run(repeatForever(rotateBy(2.25f, 360 * randomSign())), kSpinTag);
}

void CGPipeSpriteN::showAction() {
    CGPipeSprite::showAction();
    tilt(this, 90, 0.5f);
}

void CGPipeSprite15::showAction() {
    CGPipeSprite::showAction();
    // The farthest the tube can go from the middle without leaving the window: at 640 and 200 it
    // is 220, so x goes 320, 540, 320, 100, 320.
    float reach = windowWidth() / 2 - getFactSize(false).width / 2;
    std::vector<FiniteTimeAction*> hops;
    for (float k : {1.0f, -1.0f, -1.0f, 1.0f}) {
        float c = k * reach;
        hops.push_back(
            spawn(VKParabola::create(0.4f, c, std::abs(c) / 3, 0, 1),
                  sequence(VKScaleVarBy::create(0.2f, 0.3f, kDown), VKScaleVarBy::create(0.2f, -0.3f, kUp))));
    }
    loop(this, hops);
}

void CGPipeSprite16::showAction() {
    CGPipeSprite::showAction();
    sideSwing(this, 20, 1.0f);
    setOpacity(0);
    // Opacity goes between 0 and 100, so even at its clearest the tube is well short of the full
    // 255.
    loop(this, {fadeTo(0.5f, 100), fadeOut(0.5f)});
}

void CGPipeSpriteB01::showAction() {
    CGPipeSprite::showAction();
    conveyor(2);
}

void CGPipeSpriteB01::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    if (CGPipeSprite* own = heroTube()) {
        sideSwing(own, 100, 2);
    }
}

void CGPipeSpriteB02::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    if (CGPipeSprite* own = heroTube()) {
        // The negative angle only makes the first tilt go the other way; the hero's tube still
        // reaches 30 degrees to both sides.
        tilt(own, -30, 0.75f);
    }
}

void CGPipeSpriteB03::showAction() {
    CGPipeSprite::showAction();
    sideSwing(this, 100, 1.5f);
}

void CGPipeSpriteB03::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    if (CGPipeSprite* own = heroTube()) {
        sideSwing(own, 100, 2);
    }
}

void CGPipeSpriteB04::showAction() {
    CGPipeSprite::showAction();
    float s = CGPipeGroup::spacing();
    // One spacing below home is the home height of the tube before this one, so the target swings
    // over that point like an upturned pendulum, 40 degrees to either side in a round of 6 s.
    Vec2 centre = getInitPosition() - Vec2{0, s};
    auto swing = [centre, s](float angle, VarType type) {
        VKCircleVarBy* action = arc(1.5f, centre, s, angle, type);
        // Sets the rotation to the angle handed in plus a quarter turn.
        action->setChangeRotationFunc([](Node* node, float degrees) { node->setRotation(degrees + 90); });
        return action;
    };
    loop(this, {swing(40, kDown), swing(-40, kUp), swing(-40, kDown), swing(40, kUp)});
}

void CGPipeSpriteB04::activeAsTarget() {
    CGPipeSprite::activeAsTarget();
    if (CGPipeSprite* own = heroTube()) {
        tilt(own, -30, 1);
    }
}

void CGPipeSpriteB05::showAction() {
    CGPipeSprite::showAction();
    circleHome(this);
}

void CGPipeSpriteB05::activeAsTarget() {
    if (CGPipeSprite* own = heroTube()) {
        sideSwing(own, 100, 2);
    }
}

void CGPipeSpriteA01::showAction() {
    CGPipeSprite::showAction();
    // A repeated call drops the earlier holder with its balls, or two sets would show.
    if (holder_) {
        holder_->removeFromParent();
    }
    Size size = getFactSize(false);
    holder_ = Node::create();
    // Children are placed from the corner of the tube's content box, so half its size is the
    // middle.
    holder_->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(holder_);
    for (int i = 0; i < 4; ++i) {
        float t = float(i) * kPi / 2;
        GLSPrite* one = ball(0.3f);
        // The balls sit a quarter turn apart, 200 beyond half the tube's height. Only the holder
        // turns, carrying all four round in 2.4 s.
        one->setPosition(Vec2{std::cos(t), std::sin(t)} * (size.height / 2 + 200));
        holder_->addChild(one);
    }
    holder_->run(repeatForever(rotateBy(1, 150)));
}

void CGPipeSpriteA01::resetStatusWhenTied() {
    CGPipeSprite::resetStatusWhenTied();
    if (holder_) {
        holder_->removeFromParent();
        // Cleared because the removed node may be destroyed; a later call must not touch it.
        holder_ = nullptr;
    }
}

void CGPipeSpriteA02::showAction() {
    CGPipeSprite::showAction();
    if (holder_) {
        holder_->removeFromParent();
    }
    float width = windowWidth();
    holder_ = Node::create();
    holder_->setPosition({contentSize().width / 2, -300});
    addChild(holder_);
    // The ends lie 200 beyond half the window's width on either side of the holder.
    Vec2 a{-width / 2 - 200, 0}, b{width / 2 + 200, 0};
    // Drawn once, so both balls are given the same choice.
    bool swap = lrand48() % 2 == 0;
    // a * 0.0f is the middle of the path and b its end, so the balls start half a crossing apart.
    for (Vec2 start : {a * 0.0f, b}) {
        GLSPrite* one = ball(0.6f);
        one->setPosition(start);
        holder_->addChild(one);
        GLActionUtil::getInstance()->runUniformStraightLineFromToRepeat(one, start, a, b, 1, swap,
                                                                        kMotionTag);
    }
}

void CGPipeSpriteA02::resetStatusWhenTied() {
    CGPipeSprite::resetStatusWhenTied();
    if (holder_) {
        holder_->removeFromParent();
        // Cleared for the same reason as in CGPipeSpriteA01; showAction then builds a new holder.
        holder_ = nullptr;
    }
}
