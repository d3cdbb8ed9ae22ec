/*
 * Gives hero and enemies a shared status, a foot anchor and a knock-out flight, and adds the
 * hero's lunge and death. The status links them to the layer: once it is 0, swipes no longer
 * strike with the hero or hit that enemy. Starting the flight clears whatever the figure was
 * doing, so nothing from before can interfere with the curve.
 */
#include "Classes/scene/Kungfu/KFRoleSprite.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/Kungfu/KungfuGameLayer.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSideOffset = 300;
constexpr float kFlightTimePerWidth = 0.7f;
constexpr float kSpinDegreesPerSecond = 720;
constexpr float kPlayerHeight = 111;
constexpr float kLungeTime = 0.05f;
constexpr int kPlayerZ = 2;

float windowWidth() {
    return director().visibleSize().width;
}

Vec2 centre() {
    Size size = director().visibleSize();
    return {size.width / 2, size.height / 2};
}

Vec2 unit(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

bool KFRoleSprite::init() {
    setAnchor({0.5f, 0});
    setGLStatus(kInPlay);
    return true;
}

void KFRoleSprite::showStatusWithDirection(GLDirection direction) {
    switch (direction) {
        case GLDirection::Left:
        case GLDirection::Right:
            glShowSpriteFrame(AnimType::FaceRight, 1);
            // Set on every call, since the flip from an earlier pose would otherwise remain.
            setFlippedX(direction == GLDirection::Left);
            break;
        case GLDirection::Up:
            glShowSpriteFrame(AnimType::FaceUp, 1);
            setFlippedX(true);
            break;
        default:
            glShowSpriteFrame(AnimType::FaceDown, 1);
            setFlippedX(true);
            break;
    }
}

float KFRoleSprite::getMoveAngleWithDirection(GLDirection direction) {
    switch (direction) {
        case GLDirection::Left:
            return kPi;
        case GLDirection::Up:
            return kPi / 2;
        case GLDirection::Right:
            return 0;
        default:
            return 3 * kPi / 2;
    }
}

void KFRoleSprite::flyBezierToTarget(Vec2 target, std::function<void()> done) {
    // The spin should turn about the middle, not the feet. The position is read only after this
    // change, so that the curve starts from where the figure then is.
    Util::getInstance()->changeAnchorPoint(this, {0.5f, 0.5f});
    setGLStatus(0);
    stopAllActions();
    // This also cancels an enemy's pending walkEnd timer.
    unscheduleAllCallbacks();
    Vec2 from = position();
    Vec2 way = target - from;
    // A right angle to the path, to a random side. Both control points shift to that same side, so
    // the path is a single bow: a flight 900 to the right has them at 297 and 603 along, both 300
    // up or both 300 down.
    float side = std::atan2(way.y, way.x) + (lrand48() % 2 == 0 ? kPi / 2 : -kPi / 2);
    Vec2 offset = unit(side) * kSideOffset;
    // Time grows with distance to keep the pace even; a flight of one and a half window widths
    // takes 1.05 seconds.
    float duration = kFlightTimePerWidth * way.length() / windowWidth();
    FiniteTimeAction* flight =
        bezierTo(duration, from + way * 0.33f + offset, from + way * 0.67f + offset, target);
    run(done ? sequence(flight, call(std::move(done))) : flight);
    run(repeatForever(rotateBy(1, kSpinDegreesPerSecond)));
}

bool KFPlayerSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceDown, kPlayerHeight * windowWidth() / 1080, 1)) {
        return false;
    }
    KFRoleSprite::init();
    setGlobalZ(kPlayerZ);
    return true;
}

void KFPlayerSprite::shootEnegy(GLDirection direction) {
    stopAllActions();
    showStatusWithDirection(direction);
    Vec2 reach = unit(getMoveAngleWithDirection(direction)) * (windowWidth() / 7 * 2 / 3);
    // Both moves go to fixed points, so a lunge that cuts off an earlier one halfway still ends
    // exactly at the centre.
    run(sequence(moveTo(kLungeTime, centre() + reach), moveTo(kLungeTime, centre())));
}

void KFPlayerSprite::dead() {
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
    setGLStatus(0);
    showHitTouch(2.5f);
    glShowSpriteFrame(AnimType::FaceDie, 1);
    KungfuGameLayer::instance->gameover();
}
