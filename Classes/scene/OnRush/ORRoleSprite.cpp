/*
 * Turns taps into running and ends the round when the runner dies. A change of direction replaces
 * the tagged move with braking, speeding up and cruising; the moves report their speed into
 * velocity_, from which the next change starts, while the speed tool eases the legs over the same
 * times. deadByHit and a killing dropToBottom both set the dead flag and return early when it is
 * already set, so a round ends once. relive returns everything to the state before the first tap.
 */
#include "Classes/scene/OnRush/ORRoleSprite.h"

#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/OnRush/ORObstacleGroup.h"
#include "Classes/scene/OnRush/ORObstacleSprite.h"
#include "Classes/scene/OnRush/ORSceneNode.h"
#include "Classes/scene/OnRush/ORVarSpeedTool.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

using engine::FiniteTimeAction;

namespace {

constexpr int kStandFrame = 5;
constexpr float kLegFrameDelay = 0.05f;
constexpr float kSlowLegs = 0.4f, kFastLegs = 1;
constexpr float kLegsUpTime = 2, kLegsDownTime = 0.5f;
constexpr unsigned kCruiseTurns = 100;  // one second each
constexpr float kFallTime = 0.5f;
constexpr float kFallBelow = 50;
constexpr float kLeftEdge = -50;
constexpr float kHitDrop = 20;
constexpr float kHitScale = 1.35f;
constexpr float kDropGameOver = 1.0f;
constexpr float kReliveLead = 1000;  // units left of the next obstacle

void endRound(float delay) {
    if (OnRushGameLayerBase::instance) {
        OnRushGameLayerBase::instance->gameOver(delay);
    }
}

}  // namespace

bool ORRoleSprite::init() {
    GLRoleSprite::init(AnimType::Walk, kHeight, kStandFrame);
    setAnchor({0.5f, 0});
    setPosition(kStartX, kStandY);
    return true;
}

void ORRoleSprite::prepareRun() {
    glShowSpriteFrame(AnimType::Walk, 1);
    tiePhysicsBox(kHeroBitmask, kHeroTag, getPhysicsSizeWithScaleFactor(), false);
    // Scales the picture now shown to a height of 120, whatever its own size.
    setScale(kHeight / contentSize().height);
    engine::Speed* legs = runWalkAtRate(kLegFrameDelay, kSlowLegs);
    // Without a walk action there is nothing to ease: speedTool_ stays null, which is why its
    // later uses test it, and the run goes on.
    if (!legs) {
        return;
    }
    speedTool_ = ORVarSpeedTool::create(this, legs, kLegsUpTime, kLegsDownTime, kSlowLegs, kFastLegs);
    addChild(speedTool_);
}

void ORRoleSprite::changeDirection() {
    switch (state_) {
        case RunState::NotStarted:
            prepareRun();
            state_ = RunState::Right;
            runSpeedUp(false);
            break;
        case RunState::Right:
            MusicManager::getInstance()->playEffect(EffectType::Fly02);
            state_ = RunState::Left;
            runSpeedUp(true);
            break;
        case RunState::Left:
            MusicManager::getInstance()->playEffect(EffectType::Fly01);
            state_ = RunState::Right;
            runSpeedUp(false);
            break;
    }
}

FiniteTimeAction* ORRoleSprite::speedMove(float from, float to, float acceleration) {
    VKMoveVarBy* move = VKMoveVarBy::create(from, to, acceleration, {1, 0});
    // Keeps velocity_ current during the move; without it the next tap would not know how hard to
    // brake.
    move->setSpeedCallback([this](float v) { reportVelocity(v); });
    return move;
}

FiniteTimeAction* ORRoleSprite::cruise(float signedSpeed) {
    VKMoveVarBy* move = VKMoveVarBy::create(1, {signedSpeed, 0}, VarType::Uniform);
    move->setSpeedCallback([this](float v) { reportVelocity(v); });
    return move;
}

// A tap at 1125 to the right brakes for 1125 / 4000 = 0.28 seconds, then speeds up to 1125
// leftwards in 1.125 seconds and cruises. The old move is stopped first so that two moves never
// add up.
void ORRoleSprite::runSpeedUp(bool left) {
    stopMoveAction();
    float sign = left ? -1.0f : 1.0f;
    float start = velocity_;
    std::vector<FiniteTimeAction*> steps;
    if (start != 0 && (start > 0) != (sign > 0)) {
        float brake = std::fabs(start) / kBrakeRate;
        steps.push_back(speedMove(start, 0, -start / brake));
        if (speedTool_) {
            speedTool_->startSlowdownSpeed(brake);
        }
        start = 0;
    }
    // The speed left over counts only when it already points the new way. A second tap while
    // braking, at 500, aims for 750 + 1125 = 1875 and gets there in 1.375 seconds.
    float target = std::fabs(start) * 1.5f + kBaseSpeed;
    float legsUp = (target - std::fabs(start)) / kSpeedUpRate;
    // A step of the sequence and not a direct call: started now, the legs' speeding up would cut
    // off the slowdown that goes with the braking.
    steps.push_back(engine::call([this, legsUp] {
        if (speedTool_) {
            speedTool_->startSpeedUpSpeed(legsUp);
        }
    }));
    steps.push_back(speedMove(start, sign * target, sign * kSpeedUpRate));
    steps.push_back(engine::repeat(cruise(sign * target), kCruiseTurns));
    steps.push_back(engine::call([] {}));
    run(engine::sequence(steps), kMoveTag);
    setFlippedX(left);
}

void ORRoleSprite::stopMoveAction() {
    stopActionByTag(kMoveTag);
}

void ORRoleSprite::removeVarSpeedTool() {
    if (speedTool_) {
        speedTool_->stopChangeSpeed();
        // Disabled as well as stopped, because a move still running may reach its step that speeds
        // up the legs; the tool then ignores it.
        speedTool_->setEnabled(false);
    }
}

void ORRoleSprite::setDead() {
    dead_ = true;
    removeVarSpeedTool();
}

float ORRoleSprite::halfWidth() const {
    return contentSize().width * std::fabs(scaleX()) / 2;
}

bool ORRoleSprite::isWithinArea(float from, float to, bool withWidth) const {
    // With the width, both edges must lie inside: a runner at 500 with a half width of 40 needs
    // `from` at most 460 and `to` at least 540.
    float half = withWidth ? halfWidth() : 0;
    return from <= positionX() - half && to >= positionX() + half;
}

void ORRoleSprite::updateCheck(float) {
    // The right edge decides, so the runner falls only when the whole body is beyond the end.
    if (positionX() + halfWidth() < kLeftEdge) {
        setLocalZ(-1);
        dropToBottom(true);
    }
}

void ORRoleSprite::dropToBottom(bool kill) {
    if (dead_ || dropping_) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::LaDrop);
    dropping_ = true;
    if (kill) {
        setDead();
    }
    // The anchor is at the feet, so the fall goes down by the whole height and 50 more: a runner
    // 120 high ends at -170, with the head at -50. Without `kill` the runner only falls and the
    // round is not ended here.
    float below = -contentSize().height * std::fabs(scaleY()) - kFallBelow;
    glRunDeadAction(kFallTime, {positionX(), below}, 0, 0, RoleDeadType::Default, nullptr, 0);
    if (kill) {
        endRound(kDropGameOver);
    }
}

void ORRoleSprite::deadByHit(float a, float, float, float d) {
    if (dead_) {
        return;
    }
    setFlippedX(false);
    setDead();
    setPositionY(positionY() - kHitDrop);
    showDeadAction(true, true, kHitScale);
    endRound(0.75f * a + d);
}

void ORRoleSprite::relive() {
    dead_ = dropping_ = false;
    setGlRoleDead(false);
    velocity_ = 0;
    stopAllActions();
    unscheduleAllCallbacks();
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    float obstacleX = kStartX + kReliveLead;
    if (layer) {
        // The parent is put right before the position is set, since the position counts in the
        // container's coordinates.
        if (parent() != layer->getSceneParent()) {
            GLViewUtil::getInstance()->changeParent(this, layer->getSceneParent());
        }
        if (ORObstacleSprite* next = layer->getObstacleGroup()->getLastObstacleSprite()) {
            obstacleX = next->positionX();
        }
    }
    // A next obstacle at 6000 puts the runner at 5000; without one the runner returns to kStartX.
    setPosition(obstacleX - kReliveLead, kStandY);
    glShowSpriteFrame(AnimType::Walk, kStandFrame);
    if (speedTool_) {
        // The tool goes with the walk action it steered; the next tap finds NotStarted, and
        // prepareRun makes both again.
        speedTool_->removeFromParent();
        speedTool_ = nullptr;
    }
    state_ = RunState::NotStarted;
    setLocalZ(0);
    setRotation(0);
    setScale(getOriginRoleScale());
}

void ORRoleSprite::flyUp(float height) {
    // Shares the move's tag, so stopMoveAction ends the flight too. A running move is not stopped
    // here; stop it first for a straight rise.
    run(VKMoveVarBy::create(kFallTime, {0, height}, VarType::Decelerate), kMoveTag);
}
