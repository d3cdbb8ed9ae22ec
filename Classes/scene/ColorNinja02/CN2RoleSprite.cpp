/*
 * Runs the hero round the ring and ends the game when it leaves its target's sector. An endless
 * lap action moves it, and the position setter compares each new angle with the last one. The
 * targets come from the level manager and are shown through the game layer, so the level, the
 * layer's instance and its target number must exist before init(). changeStatus() takes the next
 * target and reverses the run; started_ decides whether moves are judged at all.
 */
#include "Classes/scene/ColorNinja02/CN2RoleSprite.h"

#include <cmath>
#include <numbers>

#include "Classes/DorvinInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/ColorNinja02/CN2GuankiaManager.h"
#include "Classes/scene/ColorNinja02/CN2NumberCircle.h"
#include "Classes/scene/ColorNinja02/CN2TargetNumber.h"
#include "Classes/scene/ColorNinja02/ColorNinja2GameLayer.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/VKCircleBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kFacingQuarterTurns = 1;  // upright at the top of the ring

}  // namespace

Vec2 CN2RoleSprite::centre() {
    return ColorNinja2GameLayer::ringCentre();
}

float CN2RoleSprite::trackRadius() {
    return CN2NumberCircle::ringRadius() + kTrackGap;
}

bool CN2RoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, kStandFrame)) {
        return false;
    }
    target_ = CN2GuankiaManager::getInstance()->getAndPopCurrentNumber();
    // At the top of the ring, in the middle of sector 1. started_ is still false, so this placing
    // is not judged.
    setPosition(centre() + Vec2(0, trackRadius()));
    ColorNinja2GameLayer::instance->getTargetNumber()->changeNumber(target_);
    lastAngle_ = getCurAngle();
    return true;
}

void CN2RoleSprite::setPosition(Vec2 position) {
    // The base setter goes first because getCurAngle() reads the position back.
    GLRoleSprite::setPosition(position);
    if (!started_) {
        return;
    }
    const float angle = getCurAngle();
    const ColorAngles sector = getColorAngles(target_);
    // Just the step from inside to outside is deadly. A hero still on the way to its target's
    // sector is outside at both angles and runs on.
    if (isAngleInColorAngles(lastAngle_, sector) && !isAngleInColorAngles(angle, sector)) {
        dead();
    }
    lastAngle_ = angle;
}

float CN2RoleSprite::getCurAngle() const {
    const Vec2 d = position() - centre();
    return std::atan2(d.y, d.x);
}

// Sector 1 is centred on the top and the numbers go on counterclockwise. With four sectors each
// spans 90 degrees: number 1 from 45 to 135, number 4 from 315 to 405.
ColorAngles CN2RoleSprite::getColorAngles(int number) {
    const float b = kTwoPi / float(CN2GuankiaManager::getInstance()->getSectorCount());
    const float start = kTwoPi / 4 - b / 2 + float(number - 1) * b;
    return {start, start + b};
}

// Angles come from atan2, between -180 and 180 degrees, while sectors run on past 360, so the
// angle is also tried one turn further. With four sectors an angle of 0 lies in number 4 only as
// 360.
bool CN2RoleSprite::isAngleInColorAngles(float angle, ColorAngles sector) {
    auto within = [&sector](float x) { return sector.start <= x && x <= sector.end; };
    return within(angle) || within(angle + kTwoPi);
}

bool CN2RoleSprite::isOnRightColor() const {
    return isAngleInColorAngles(getCurAngle(), getColorAngles(target_));
}

// The walk restarts at every hit, so the old one goes first.
void CN2RoleSprite::refreshStatus() {
    stopActionByTag(kAnimTag);
    run(AnimManager::getInstance()->getRepeatForever(AnimType::Walk,
                                                     DorvinInfoManager::getInstance()->getCurHeroId()),
        kAnimTag);
    setFlippedX(!clockwise_);
    startRun();
}

void CN2RoleSprite::startRun() {
    // Drops the lap in progress; otherwise the old and the new one would both move the hero.
    stopActionByTag(kMoveTag);
    const float speed = CN2GuankiaManager::getInstance()->getSpeed();
    const int direction = clockwise_ ? VKCircleBy::Clockwise : VKCircleBy::CounterClockwise;
    VKCircleBy* lap =
        VKCircleBy::create(centre(), trackRadius(), direction, kTwoPi, speed, speed, kFacingQuarterTurns);
    lap->setChangeRotation(true);
    run(engine::repeatForever(lap), kMoveTag);
    // From here on every move is judged, also after a stopRun().
    started_ = true;
}

// Expects a target to be left, since a finished list repeats its last number.
void CN2RoleSprite::changeStatus() {
    target_ = CN2GuankiaManager::getInstance()->getAndPopCurrentNumber();
    ColorNinja2GameLayer::instance->getTargetNumber()->changeNumber(target_);
    clockwise_ = !clockwise_;
    refreshStatus();
    // Judging goes on from the angle at the switch, now against the new target's sector.
    lastAngle_ = getCurAngle();
}

void CN2RoleSprite::stopRun() {
    started_ = false;
}

void CN2RoleSprite::dead() {
    // started_ stays true, so a later move can lead here again; this keeps the sound, the shake
    // and the game over to one time.
    if (dead_) {
        return;
    }
    dead_ = true;
    stopAllActions();
    MusicManager::getInstance()->playEffect(EffectType::LaFast);
    GLViewUtil::getInstance()->shakeNode(this, GLViewUtil::kShakeForever);
    ColorNinja2GameLayer::instance->pauseGame();
    ColorNinja2GameLayer::instance->gameOver(kOverDelay);
}
