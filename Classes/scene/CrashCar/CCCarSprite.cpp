/*
 * Sets up a runner and wraps its motion in three layers: a speed action around an endless repeat
 * around a track action. The speed action is found again by its tag, and the getters unwrap the
 * layers from there. The lane is kept twice, as the track action's radius, which moves the sprite,
 * and as trackType_, which only records it, so a lane swap has to update both.
 */
#include "Classes/scene/CrashCar/CCCarSprite.h"

#include <numbers>

#include "Classes/DorvinInfoManager.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/core/Log.h"

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeadHitScale = 1.35f;
constexpr float kDropTurn = 30;
constexpr float kDropInwards = 15;
constexpr float kDropWait = 0.5f;

}  // namespace

bool CCCarSprite::init(int carType, const CarInfo& info) {
    if (!GLRoleSprite::init(AnimType::Walk, info.height, 1)) {
        return false;
    }
    info_ = info;
    carType_ = carType;
    trackType_ = preTrackType_ = Outer;
    startAngle_ = preDistance_ = 0;
    if (carType == Enemy) {
        setFrame(
            AnimManager::getInstance()->getAnimationFrame(AnimType::ColorNinja, kEnemyFrame, kEnemySkin));
        // The ninja's frame replaces the one set by the base class, so the scale is worked out
        // again before it is stored as the original.
        rescale();
        setOriginRoleScale(scale());
    }
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    return true;
}

void CCCarSprite::runAnim() {
    // Stopping the old loop first keeps a repeated call from running two.
    stopActionByTag(kAnimTag);
    AnimManager* anims = AnimManager::getInstance();
    engine::RepeatForever* loop =
        carType_ == Enemy
            ? anims->getRepeatForever(AnimType::ColorNinja, kEnemySkin)
            : anims->getRepeatForever(AnimType::Walk, DorvinInfoManager::getInstance()->getCurHeroId());
    if (loop) {
        run(loop, kAnimTag);
    }
}

void CCCarSprite::runCircle(const TrackEntry& onEnterA, const TrackEntry& onEnterB) {
    // The runner must already stand on the outer lane: the timing uses its distance from the
    // centre, while the drawing starts at outerRadius.
    const Vec2 from = position(), centre = info_.centre;
    const int flip = carType_ == Enemy ? 1 : -1;
    std::vector<engine::Ref<CircleInfo>> halves{
        CircleInfo::create(Circle, from, centre, kPi, CircleInfo::SpeedingUp, flip, onEnterA, onEnterB),
        CircleInfo::create(Circle, centre * 2 - from, centre, kPi, CircleInfo::SpeedingUp, flip, onEnterA,
                           onEnterB)};
    // Both speeds are equal, so the acceleration is zero despite the SpeedingUp type.
    TrackAction* track = TrackAction::create(std::move(halves), info_.speed, info_.speed, info_.outerRadius);
    track->setInnerRadius(info_.innerRadius);
    track->setOuterRadius(info_.outerRadius);
    run(engine::speed(engine::repeatForever(track), 1), kSpeedTag);
}

engine::Speed* CCCarSprite::getSpeedAction() const {
    return dynamic_cast<engine::Speed*>(actionByTag(kSpeedTag));
}

TrackAction* CCCarSprite::getTrackAction() const {
    engine::Speed* speed = getSpeedAction();
    auto* loop = speed ? dynamic_cast<engine::RepeatForever*>(speed->inner()) : nullptr;
    return loop ? dynamic_cast<TrackAction*>(loop->inner()) : nullptr;
}

void CCCarSprite::changeTrackAction() {
    if (!engine::check(carType_ == Player, "changeTrackAction")) {
        return;
    }
    if (TrackAction* track = getTrackAction()) {
        // Zero seconds means the full jump between lanes in one update.
        track->changeRadius(0);
    }
}

void CCCarSprite::shouldChangeTrack(bool change) {
    // Noted even when no swap is asked for, so equal values mean that the lane was kept.
    preTrackType_ = trackType_;
    if (change) {
        trackType_ = trackType_ != Inner ? Inner : Outer;
    }
}

void CCCarSprite::dropDown(std::function<void()> then) {
    // A second call on a dead runner does nothing, and its function is not run.
    if (getGlRoleDead()) {
        return;
    }
    showDeadAction(true, false, kDeadHitScale);
    setRotation(rotation() - kDropTurn);
    const Vec2 inwards = (info_.centre - position()).normalized();
    // A track action still running would overwrite this turn and shift at its next update.
    setPosition(position() + inwards * kDropInwards);
    // An empty function would only be a pending call to nothing.
    if (then) {
        run(engine::sequence(engine::delay(kDropWait), engine::call(std::move(then))));
    }
}
