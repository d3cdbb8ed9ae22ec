/*
 * Drives the hero by two independent motions: update() raises y at a steady rate, while a tagged
 * action moves x towards an edge. Each accepted jump() replaces that action with a sequence of an
 * optional brake, the turn and a speeding-up flight whose end kills the hero. The flight is kept
 * so that the next brake can read its time and speed. Flags gate the rest: the rise waits for the
 * first jump, jumps are ignored during a brake, and a death counts once until relive() resets the
 * state.
 */
#include "Classes/scene/SwingMan/SMLeadSprite.h"

#include <cmath>
#include <vector>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kTrailInterval = 0.15f;
constexpr int kTrailCount = 5;
constexpr float kHitScale = 1.35f;
constexpr float kDeadTime = 1;
constexpr float kDeadDrift = 300;

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool SMLeadSprite::init() {
    if (!GLRoleFlySprite::init(kHeight, AnimType::Flappy)) {
        return false;
    }
    tiePhysicsBody(kHeroBitmask, kHeroTag);
    setPosition(window().width / 2, kStartY);
    // Kept from the freshly built sprite, so that relive() can return to it after the death's
    // effects.
    builtScale_ = scale();
    initData();
    return true;
}

void SMLeadSprite::initData() {
    // The old trail goes first, so that a revived hero does not carry two; on the first call there
    // may be none.
    if (getFollowSquare()) {
        getFollowSquare()->removeFromParent();
    }
    addFollowSquare(kTrailInterval, kTrailCount);
    mainMove_.reset();
    braking_ = dead_ = started_ = false;
}

void SMLeadSprite::jump(bool toLeft) {
    if (braking_) {
        return;
    }
    if (!started_) {
        started_ = true;
        getFollowSquare()->startGenerateSquare();
    }
    left_ = toLeft;
    MusicManager::getInstance()->playEffect(toLeft ? EffectType::Fly02 : EffectType::Fly01);
    const float distance = toLeft ? -positionX() : window().width - positionX();
    std::vector<engine::FiniteTimeAction*> steps;
    // The brake still drifts the old way, so the flight back must cover that too: at x = 700 with
    // a tap to the left, distance is -700, a brake of +60 makes rest -760, and the hero ends at 0.
    // addBrake() reads the running move, so it must come before the reset below.
    const float rest = distance - addBrake(toLeft, steps);
    steps.push_back(engine::call([this, toLeft] { setFlyFlippedX(toLeft); }));
    mainMove_.reset();
    if (rest != 0) {
        const float time =
            VKMathUtil::getInstance()->getFallDuration(window().width, kCrossTime, std::fabs(rest));
        VKMoveVarBy* move = VKMoveVarBy::create(time, {rest, 0}, VarType::Accelerate);
        // Moving x alone leaves y to the steady rise in update().
        move->setAxisMode(VKMoveVarBy::AxisMode::XOnly);
        steps.push_back(move);
        mainMove_ = move;
    }
    steps.push_back(engine::call([this] { dead(true); }));
    // Stopping the old sequence also cancels the dead() call waiting at its end, which is how a
    // tap saves the hero from the edge.
    stopActionByTag(kMoveTag);
    run(engine::sequence(steps), kMoveTag);
}

// A move that has not yet run gives a brake of no time; it is left out.
float SMLeadSprite::addBrake(bool toLeft, std::vector<engine::FiniteTimeAction*>& steps) {
    if (!mainMove_) {
        return 0;
    }
    // A third of the time flown so far, and half the speed times that: after 0.3 seconds at a
    // speed of 1200 the brake lasts 0.1 seconds and covers 60 units. The sign follows from toLeft
    // alone, taking the old flight to go the other way.
    const float time = mainMove_->getCurDuration() / 3;
    if (!(time > 0)) {
        return 0;
    }
    braking_ = true;
    float distance = mainMove_->getCurVelocity() / 2 * time;
    if (!toLeft) {
        distance = -distance;
    }
    VKMoveVarBy* brake = VKMoveVarBy::create(time, {distance, 0}, VarType::Decelerate);
    brake->setAxisMode(VKMoveVarBy::AxisMode::XOnly);
    steps.push_back(brake);
    steps.push_back(engine::call([this] { braking_ = false; }));
    return distance;
}

void SMLeadSprite::update(float dt) {
    if (dead_) {
        return;
    }
    if (started_) {
        setPositionY(positionY() + kRiseSpeed * dt);
    }
    // The hero is lost once a point half its height above its position has reached the window's
    // bottom; this death has no crash effect.
    if (getWorldPosition().y + getFactSize(false).height / 2 <= 0) {
        MusicManager::getInstance()->playEffect(EffectType::LaDrop);
        dead(false);
    }
}

// The trail goes on leaving squares during the drop.
void SMLeadSprite::dead(bool withCrash) {
    if (dead_) {
        return;
    }
    dead_ = true;
    setGlRoleDead(true);
    getFollowSquare()->stopAllActions();
    // Must come before the death action is started, or it would stop that as well.
    stopAllActions();
    getSwinFlySprite()->setVisible(false);
    if (withCrash) {
        showDeadAction(true, true, kHitScale);
        MusicManager::getInstance()->playGlobalCrash();
    }
    // The hero is thrown back from the side it faced: 300 to the right when flipped to the left,
    // otherwise 300 to the left, and one window height down.
    const float drift = isFlippedX() ? kDeadDrift : -kDeadDrift;
    const engine::Vec2 target{positionX() + drift, positionY() - window().height};
    glRunDeadAction(kDeadTime, target, 0, 0, RoleDeadType::Default, SwingManGameLayerBase::endRound, 0);
}

void SMLeadSprite::relive() {
    initData();
    setGlRoleDead(false);
    glShowSpriteFrame(AnimType::Flappy, 1);
    getSwinFlySprite()->setVisible(true);
    setScale(builtScale_);
    setRotation(0);
    if (SwingManGameLayerBase::instance) {
        SwingManGameLayerBase::instance->placeHeroBelowTarget(kStartY);
    }
}
