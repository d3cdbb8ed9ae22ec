/*
 * Keeps the runner pacing by a loop of actions: each walk ends in a call that flips the direction
 * and starts the next walk. A tap enters the same loop early through changeDirection.
 */
#include "Classes/scene/DodgeBall/DBRunner.h"

#include <cmath>

#include "Classes/MusicManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr int kStandFrame = 5;

}  // namespace

bool DBRunner::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, kStandFrame)) {
        return false;
    }
    tiePhysicsBox(kHeroBitmask, kRunnerTag, getPhysicsSizeWithScaleFactor(), false);
    setAnchor({0.5f, 0});
    setPosition(engine::director().visibleSize().width / 2, kGroundY);
    initScale_ = scale();
    dead = false;
    goingRight = true;
    return true;
}

void DBRunner::runWithCurDirection() {
    const float w = getFactSize(false).width;
    // The target stops half a width short of the edge, so the whole figure stays on screen.
    const float targetX = goingRight ? engine::director().visibleSize().width - w / 2 : w / 2;
    // The old walk goes first; otherwise a tap would leave two moves pulling opposite ways.
    stopActionByTag(kMoveTag);
    // Dividing the remaining distance by the speed keeps the pace even: 350 units take half a
    // second.
    const float duration = std::abs(targetX - positionX()) / kSpeed;
    run(engine::sequence(engine::moveTo(duration, {targetX, kGroundY}),
                         engine::call([this] { changeDirection(); })),
        kMoveTag);
}

void DBRunner::changeDirection() {
    goingRight = !goingRight;
    setFlippedX(!goingRight);
    runWithCurDirection();
}

void DBRunner::startRun() {
    runWithCurDirection();
    glRunRunAnim();
}

void DBRunner::runDown() {
    dead = true;
    dropToBottom(kGroundY, false, nullptr, false);
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
}
