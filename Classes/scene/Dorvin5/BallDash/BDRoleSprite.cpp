/*
 * Moves the hero with two separately tagged actions: a looping shuttle along x, and a vertical
 * sequence along y that each press or lift replaces. Landing is not a step of that sequence: the
 * layer's update calls updateCheck, which compares the hero's lower edge with the floor line and
 * snaps it into place. jump turns this check off for a moment, so that a take-off is not taken for
 * a landing.
 */
#include "Classes/scene/Dorvin5/BallDash/BDRoleSprite.h"

#include <algorithm>
#include <vector>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;
using Type = VKMoveSpeedUp::MoveType;

namespace {

constexpr float kTrailInterval = 0.17f;
constexpr int kTrailLife = 7;
constexpr float kTrailScale = 0.95f;
constexpr float kRiseTime = 10;
constexpr float kRiseRefTime = 5;  // the rise covers what a fall from rest covers in 10 s at this pace
constexpr float kCheckDelay = 0.1f;
constexpr const char* kCheckKey = "enableCheckDelay";

VKMoveSpeedUp* verticalTo(float duration, Vec2 end, Type type) {
    return VKMoveSpeedUp::create(duration, end, type, nullptr, nullptr, VKMoveSpeedUp::kNoStartSpeed,
                                 VKMoveSpeedUp::AxisY);
}

float windowHeight() {
    return engine::director().visibleSize().height;
}

}  // namespace

bool BDRoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceDown, kHeight, 1)) {
        return false;
    }
    addPhysicsBody();
    // Must come before moveLeftAndRight, which takes the current x as the start and end of its
    // loop. The height is provisional until dropToGround.
    setPosition(engine::director().visibleSize().width / 2, 0);
    addFollowSquare(kTrailInterval, kTrailLife);
    getFollowSquare()->setSquareStartScale(kTrailScale);
    left = false;
    moveLeftAndRight();
    dropToGround();
    checkStartJump();
    return true;
}

void BDRoleSprite::addPhysicsBody() {
    tiePhysicsCircle(kHeroBitmask, kHeroTag, contentSize().height / 2, false);
}

void BDRoleSprite::checkStartJump() {
    if (!trailStarted) {
        trailStarted = true;
        getFollowSquare()->startGenerateSquare();
    }
}

float BDRoleSprite::getStandPositionY() const {
    return getFactSize(false).height / 2 + kFloorY;
}

void BDRoleSprite::dropToGround() {
    setPositionY(getStandPositionY());
    // Only the vertical action ends here; the shuttle has its own tag and runs on.
    stopActionByTag(kVerticalTag);
}

float BDRoleSprite::getJumpingHeight() const {
    return positionY() - getStandPositionY();
}

void BDRoleSprite::moveLeftAndRight() {
    const float w = getFactSize(false).width;
    const Vec2 a{w / 2, getStandPositionY()}, b{engine::director().visibleSize().width - w / 2, a.y};
    const Vec2 start = position();
    // left is false at init, so the right wall comes first. jump sets left without rebuilding this
    // loop, so the side touched does not turn the hero.
    const Vec2 first = left ? a : b, second = left ? b : a;
    auto leg = [](Vec2 from, Vec2 to) {
        return VKMoveSpeedUp::create(from.distance(to) / kShuttleSpeed, to, Type::Uniform, nullptr, nullptr,
                                     VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisX);
    };
    auto* loop = engine::sequence(leg(start, first), leg(first, second), leg(second, start));
    run(engine::repeatForever(loop), kShuttleTag);
}

VKMoveSpeedUp* BDRoleSprite::getRiseMove() const {
    // The reference can outlast the action's run, so isRunning tells a live move from a finished
    // one.
    return riseMove && riseMove->isRunning() ? riseMove.get() : nullptr;
}

void BDRoleSprite::jump(bool toLeft, bool press) {
    checkStartJump();
    left = toLeft;
    const Vec2 at = position();
    std::vector<engine::FiniteTimeAction*> steps;
    if (press) {
        const float height =
            VKMathUtil::getInstance()->getFallHeight(windowHeight(), kRiseRefTime, kRiseTime);
        riseMove = verticalTo(kRiseTime, {at.x, at.y + height}, Type::SlowDown);
        steps = {riseMove.get(), engine::delay(0)};
    } else {
        float brake = 0;
        if (VKMoveSpeedUp* rising = getRiseMove()) {
            const float t = rising->getCurDuration();
            // Slowing evenly from speed v to rest over t / 3 covers v * t / 6. At 600 units a
            // second after 0.6 s, the brake lasts 0.2 s and climbs 60.
            brake = rising->getCurVelocity() * t / 6;
            riseMove = nullptr;
            // A lift in the frame of the press has no brake: its time and distance are 0.
            if (t > 0 && brake > 0) {
                riseMove = verticalTo(t / 3, {at.x, at.y + brake}, Type::SlowDown);
                steps = {riseMove.get(), engine::call([this] { riseMove = nullptr; })};
            }
        }
        // The fall covers the height of the lift; it ends no higher than the floor check
        // reaches, so that a long brake cannot leave the hero resting in the air.
        const float fall = VKMathUtil::getInstance()->getFallDuration(windowHeight(), 1, at.y);
        if (fall > 0) {
            // A brake of 60 aims the fall at y 60, one of 500 at y 400. Both lie below the
            // standing height, so the hero crosses the floor line before the fall ends.
            steps.push_back(verticalTo(fall, {at.x, std::min(brake, kFloorY)}, Type::SpeedUp));
        }
        steps.push_back(engine::delay(0));
    }
    // Stopped only now, because the brake above needs the old rise still running to read its time
    // and speed.
    stopActionByTag(kVerticalTag);
    run(engine::sequence(steps), kVerticalTag);
    floorCheckEnabled = false;
    // Drops the timer of an earlier press or lift, which would otherwise turn the check on before
    // this jump's full 0.1 s has passed.
    unschedule(kCheckKey);
    scheduleOnce(
        kCheckKey, [this](float dt) { enableCheckDelay(dt); }, kCheckDelay);
    onFloor = false;
}

void BDRoleSprite::enableCheckDelay(float) {
    floorCheckEnabled = true;
}

void BDRoleSprite::updateCheck(float) {
    // Before the first jump the check is still disabled. After a landing, onFloor keeps it from
    // running again until the next jump.
    if (!onFloor && floorCheckEnabled && positionY() - getFactSize(false).height / 2 <= kFloorY) {
        onFloor = true;
        dropToGround();
    }
}

void BDRoleSprite::crash() {
    if (dead) {
        return;
    }
    riseMove = nullptr;
    getFollowSquare()->stopGenerateSquare();
    // The layer reads this flag to refuse a new touch and to ignore further contacts.
    dead = true;
    stopAllActions();
    setVisible(false);
}
