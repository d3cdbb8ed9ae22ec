/*
 * Poses one pooled enemy, sets it walking and throws it off its platform. NIStick gives it a rank
 * and a position and then calls refresh, which arms update; update waits for it to near the screen
 * and starts the walk once. The walk adds to the platform's own scrolling. crash marks it dead,
 * and it stays so until the next refresh.
 */
#include "Classes/scene/Ninja/NIEnemy.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr float kFallReference = 0.75f;  // seconds to fall a window's height
constexpr float kShortestFall = 0.25f;
constexpr float kThrowAhead = 150;
constexpr float kThrowShare = 0.25f;
constexpr float kBelow = 20;
constexpr float kBounce = 100;
constexpr float kTilt = 60;

// Before the first deal there are no colours to look up, so colour 1 stands in.
int colourVariant(int rank) {
    return NIRunner::variantOf(NIRunner::s_vRanks.empty() ? 1 : NIRunner::s_vRanks[size_t(rank - 1)]);
}

}  // namespace

bool NIEnemy::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, 1)) {
        return false;
    }
    setFrame(AnimManager::getInstance()->getAnimationFrame(AnimType::ColorNinja, 1, 1));
    rescale();
    setOriginRoleScale(scale());
    initRunner(1);
    setAnchor({0.5f, 0});
    setFlippedX(true);
    return true;
}

void NIEnemy::setPosition(engine::Vec2 position) {
    NIRunner::setPosition(position);
    engine::logDebug("setPosition:{} {}", position.x, position.y);
}

void NIEnemy::runRun() {
    setRotation(0);
    const int variant = colourVariant(getRank());
    setFrame(AnimManager::getInstance()->getAnimationFrame(AnimType::ColorNinja, 1, variant));
    run(AnimManager::getInstance()->getRepeatForever(AnimType::ColorNinja, variant), kAnimTag);
}

void NIEnemy::runCrash() {
    stopActionByTag(kAnimTag);
}

void NIEnemy::refresh() {
    stopAllActions();
    setOpacity(255);
    runRun();
    dead_ = false;
    // Starting from the present box keeps the jump to a recycled place from counting as a crossing
    // in update.
    lastBox_ = getWorldBoundBox(false);
    scheduleUpdate();
}

// It sets off once its left edge crosses a body's width beyond the screen's right edge.
void NIEnemy::update(float) {
    const engine::Rect box = getWorldBoundBox(false);
    const float line = engine::director().visibleSize().width + box.size.width;
    // True only in the frame that crosses the line. The speed is chosen at that moment, so
    // setRunFast may still follow refresh.
    if (lastBox_.origin.x > line && line >= box.origin.x) {
        runLeft();
    }
    lastBox_ = box;
}

void NIEnemy::runLeft() {
    stopActionByTag(kMoveTag);
    const float speed = runFast_ ? kRushSpeed : kWalkSpeed;
    run(engine::repeatForever(engine::moveBy(1, {-speed, 0})), kMoveTag);
}

// Its anchor is the bottom centre already, where the fall is measured from.
void NIEnemy::crash() {
    // Set first, so that judgeEnemies passes over this enemy from now on.
    dead_ = true;
    runCrash();
    const float h = contentSize().height * scaleY();
    const engine::Vec2 at = position();
    const float height = engine::director().visibleSize().height;
    const float fall =
        std::max(VKMathUtil::getInstance()->getFallDuration(height, kFallReference, at.y + h), kShortestFall);
    // Higher platforms throw further: with at.y 270 and h 100 the target lies 370 * 0.25 + 150 =
    // 242.5 to the right, at y -120.
    const engine::Vec2 target(at.x + (at.y + h) * kThrowShare + kThrowAhead, -h - kBelow);
    MusicManager::getInstance()->playEffect(EffectType::Huo01);
    showHitTouch(1);
    setRotation(kTilt);
    glRunDeadAction(
        fall, target, kBounce, 0, RoleDeadType::Default, [] {}, 0);
}
