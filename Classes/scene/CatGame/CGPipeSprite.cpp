/*
 * Gives every tube kind its resting pose, its squash motions and the geometry by which a shot is
 * judged. A kind's endless motion runs under kMotionTag or kSpinTag, so stopSpecialAction can
 * freeze the tube exactly where a tap found it. The hero then reads the axis angle and the seat
 * point to fly, and the reset methods bring the tube back to the home set by initPosition.
 */
#include "Classes/scene/CatGame/CGPipeSprite.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/CatGame/CGRoleSprite.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPipeZ = 100;
constexpr float kSettleTime = 0.2f;
constexpr float kSquashStep = 0.0375f, kSquash = 0.3f;
constexpr float kLeaveStep = 1.0f / 15;
// About 0.57 degrees, in radians; a float angle seldom equals a quarter turn exactly.
constexpr float kUprightTolerance = 0.01f;

}  // namespace

bool CGPipeSprite::init() {
    if (!GLSPrite::init("cg_pipe_01.png")) {
        return false;
    }
    front_ = GLSPrite::create("cg_pipe_02.png");
    front_->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(front_);
    setGlobalZ(kPipeZ);
    // dealWithPhysicsNode compares the second node's tag with kBodyTag to recognise a tube.
    tiePhysicsBox(kTouchableBitmask, kBodyTag, contentSize(), false);
    initScale = 1;
    setScale(1);
    errorRate = 1;
    return true;
}

// The far rim is a separate picture and gets its opacity passed on here; front_ is null until init
// has made it.
void CGPipeSprite::setOpacity(uint8_t opacity) {
    GLSPrite::setOpacity(opacity);
    if (front_) {
        front_->setOpacity(opacity);
    }
}

void CGPipeSprite::initPosition(Vec2 position) {
    setPosition(position);
    initPosition_ = position;
}

void CGPipeSprite::showAction() {
    setOpacity(255);
    setPosition(initPosition_);
    setRotation(0);
    setScale(initScale);
}

// Acts on the tube the hero is tied to, which need not be this one, and does nothing while he has
// none.
void CGPipeSprite::activeAsTarget() {
    CGPipeSprite* own = CatGameGameLayerBase::instance->getRoleSprite()->getTiePipeSprite();
    if (!own) {
        return;
    }
    own->setPosition(own->getInitPosition());
    own->setRotation(0);
    own->setScale(initScale);
}

void CGPipeSprite::stopSpecialAction() {
    stopAllActionsByTag(kMotionTag);
    stopAllActionsByTag(kSpinTag);
}

// The endless motion has to end first, or it would pull against the move home. The glide takes as
// long as the scroll in CGSceneParent, and the seated hero follows it through his update.
void CGPipeSprite::resetStatusWhenTied() {
    stopSpecialAction();
    run(moveTo(kSettleTime, initPosition_));
    setRotation(0);
    setScale(initScale);
    setOpacity(255);
}

// Jumps home with no glide, unlike resetStatusWhenTied, and leaves running actions and the opacity
// as they are.
void CGPipeSprite::resetStatusBeforeRoleRelive() {
    setPosition(initPosition_);
    setRotation(0);
    setScale(initScale);
}

// On each axis the four relative steps add up to zero (0.3 - 0.3 - 0.3 + 0.3), so the squash
// returns to the scale it began with after 0.15 s. Changing one step without its partner would
// leave the tube deformed.
void CGPipeSprite::showRolePassAction() {
    MusicManager::getInstance()->playEffect(EffectType::CgPipe01);
    stopSpecialAction();
    run(sequence(VKScaleVarBy::create(kSquashStep, kSquash, -kSquash, VarType::Decelerate),
                 VKScaleVarBy::create(kSquashStep, -kSquash, kSquash, VarType::Accelerate),
                 VKScaleVarBy::create(kSquashStep, -kSquash, kSquash, VarType::Decelerate),
                 VKScaleVarBy::create(kSquashStep, kSquash, -kSquash, VarType::Accelerate)));
}

void CGPipeSprite::showRoleEnterAction() {
    showRolePassAction();
}

// Uses absolute scales built on initScale, so the tube ends at its starting size whatever size it
// was frozen at.
void CGPipeSprite::showRoleLeaveAction() {
    stopSpecialAction();
    float k = initScale;
    run(sequence(easeBounceOut(scaleTo(kLeaveStep, 0.7f * k, 1.3f * k)),
                 easeBounceOut(scaleTo(kLeaveStep, 1.25f * k, 0.7f * k)),
                 easeBounceOut(scaleTo(kLeaveStep, k, k))));
}

// Turns a clockwise rotation in degrees, with 0 pointing up, into a counterclockwise angle from
// the x axis: 0 gives pi/2, 90 gives 0, and 180 gives -pi/2, which becomes 3 pi/2. The last step
// is needed because fmod keeps the sign of its first argument.
float CGPipeSprite::getTowardAngle() const {
    float angle = std::fmod(kPi / 2 - rotation() * kPi / 180, 2 * kPi);
    return angle < 0 ? angle + 2 * kPi : angle;
}

// The seat is given in the tube's own space, so the conversion brings in its rotation and scale.
Vec2 CGPipeSprite::getWorldPointForRole() const {
    Size size = contentSize();
    return convertToWorld({size.width / 2, size.height / 2 + kSeatHeight});
}

bool CGPipeSprite::isFlyingLeftWhenHit() const {
    float a = getTowardAngle();
    // An upright or upside-down tube has no leaning side, so the hero's own tube decides: a hit
    // tube level with it or to its right throws him left. Without an own tube the answer is right.
    if (std::abs(a - kPi / 2) <= kUprightTolerance || std::abs(a - 3 * kPi / 2) <= kUprightTolerance) {
        CGPipeSprite* own = CatGameGameLayerBase::instance->getRoleSprite()->getTiePipeSprite();
        return own && getWorldPosition().x >= own->getWorldPosition().x;
    }
    // A tilted tube throws him to the side its upper end leans to: rotation -30 gives 120 degrees
    // and left, rotation 30 gives 60 degrees and right.
    return (a > kPi / 2 && a < kPi) || (a > 3 * kPi / 2 && a < 2 * kPi);
}

void CGPipeSprite::showFatStatus() {
    setFrame("cg_fatpipe_01.png");
    front_->setFrame("cg_fatpipe_02.png");
}

void CGPipeSprite::showNormalStatus() {
    setFrame("cg_pipe_01.png");
    front_->setFrame("cg_pipe_02.png");
}

float CGPipeSprite::randomSign() {
    return lrand48() % 2 == 0 ? 1.0f : -1.0f;
}

// The clearance comes from this tube's size, even if `node` is another node, and the height is the
// one the node has at the call.
void CGPipeSprite::sideSwing(Node* node, float margin, float duration) const {
    Size size = getFactSize(false);
    float width = director().visibleSize().width, y = node->positionY();
    GLActionUtil::getInstance()->runSpeedSlowStraightLineRepeat(node, {size.width / 2 + margin, y},
                                                                {width - size.width / 2 - margin, y},
                                                                duration, lrand48() % 2 == 0, kMotionTag);
}

void CGPipeSprite::conveyor(float duration) {
    Size size = getFactSize(false);
    float width = director().visibleSize().width, y = positionY();
    // Both ends lie half a tube outside the window, so the tube is out of view when it changes
    // sides.
    Vec2 a{-size.width / 2, y}, b{width + size.width / 2, y};
    GLActionUtil::getInstance()->runUniformStraightLineFromToRepeat(this, position(), a, b, duration,
                                                                    lrand48() % 2 == 0, kMotionTag);
}
