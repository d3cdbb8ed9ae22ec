/*
 * Sets up the hero's body and drives its move along x as one tagged action sequence: a change of
 * pace, then a steady stretch at the target speed. Both moves report their speed into velocity_,
 * from which the next changeStatus starts. The tool that varies the leg animation is made on the
 * first change of pace and dropped on death, which pauses the round before the fall starts.
 */
#include "Classes/scene/WalkAndRun/WARoleSprite.h"

#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/OnRush/ORVarSpeedTool.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/WalkAndRun/WalkAndRunGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr int kStandFrame = 5;
constexpr float kBodyFactorX = 0.65f, kBodyFactorY = 0.8f;
constexpr float kGroundShare = 0.35f;
constexpr float kAboveGround = 60;
constexpr float kLegFrameDelay = 0.05f;
constexpr float kSlowLegs = 0.5f, kFastLegs = 1.5f, kLegsChangeTime = 1;
constexpr float kAtSpeed = 0.01f;  // seconds of change below which none is run
constexpr int kSteadySeconds = 100;
constexpr float kFallAbove = -5;

}  // namespace

bool WARoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, kStandFrame)) {
        return false;
    }
    setScaleFactorX(kBodyFactorX);
    setScaleFactorY(kBodyFactorY);
    tiePhysicsBox(kHeroBitmask, kHeroTag, getPhysicsSizeWithScaleFactor(), false);
    // With a visible height of 640 the hero stands at 0.35 * 640 + 60 = 284.
    setPosition(kScreenX, kGroundShare * engine::director().visibleSize().height + kAboveGround);
    velocity_ = 0;
    speedTool_ = nullptr;
    return true;
}

void WARoleSprite::initAnimSpeedAction() {
    engine::Speed* legs = runWalkAtRate(kLegFrameDelay, kSlowLegs);
    if (!legs) {
        return;
    }
    speedTool_ = ORVarSpeedTool::create(this, legs, kLegsChangeTime, kLegsChangeTime, kSlowLegs, kFastLegs);
    addChild(speedTool_);
}

void WARoleSprite::changeStatus(bool walk) {
    // The old move must go first, or two moves would push the hero at once. velocity_ keeps the
    // last reported speed, so a release at 900 slows down from there.
    stopActionByTag(kMoveTag);
    if (!speedTool_) {
        initAnimSpeedAction();
    }
    const float target = walk ? kWalkSpeed : kRunSpeed;
    // The sign of the rate follows the direction of the change, so the time comes out positive:
    // 1500 down to 300 takes -1200 / -800 = 1.5 s, and a walk from rest takes 300 / 800 = 0.375 s.
    const float acceleration = walk && velocity_ >= kWalkSpeed ? -kPaceChange : kPaceChange;
    if (speedTool_) {
        walk ? speedTool_->startSlowdownSpeed(kLegsChangeTime)
             : speedTool_->startSpeedUpSpeed(kLegsChangeTime);
    }
    const float change = (target - velocity_) / acceleration;
    engine::check(change >= 0, "changeStatus");
    auto report = [this](float speed) { velocity_ = speed; };
    std::vector<engine::FiniteTimeAction*> steps;
    if (std::abs(change) > kAtSpeed) {
        auto* toPace = VKMoveVarBy::create(velocity_, target, acceleration, {1, 0});
        toPace->setSpeedCallback(report);
        steps.push_back(toPace);
    }
    auto* steady = VKMoveVarBy::create(1, {target, 0}, VarType::Uniform);
    steady->setSpeedCallback(report);
    steps.push_back(engine::repeat(steady, kSteadySeconds));
    steps.push_back(engine::call([] {}));
    run(engine::sequence(steps), kMoveTag);
}

// The pointer is cleared along with the child, because changeStatus uses any tool that is not null
// and builds a new one otherwise.
void WARoleSprite::removeVarSpeedTool() {
    if (!speedTool_) {
        return;
    }
    speedTool_->stopChangeSpeed();
    speedTool_->removeFromParent();
    speedTool_ = nullptr;
}

void WARoleSprite::ohnoIWillDie() {
    if (getGlRoleDead()) {
        return;
    }
    removeVarSpeedTool();
    MusicManager::getInstance()->playGlobalCrash();
    WalkAndRunGameLayer::instance->pauseGame();
    const float floor = kGroundShare * engine::director().visibleSize().height + kFallAbove;
    dropToBottom(floor, false, nullptr, true);
}
