/*
 * Moves the runner on one repeating circle action and ends the round in one of two ways. startRun
 * creates the circle, addRadius widens it while it runs, and goend or dropDown leads to the
 * layer's gameOver. Both endings return at once for a runner already dead, and both need
 * OrbitHeroGameLayer::instance to be set.
 */
#include "Classes/scene/OrbitHero/OHRunner.h"

#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/OrbitHero/OHTracks.h"
#include "Classes/scene/OrbitHero/OrbitHeroGameLayer.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kStandingFrame = 5;
constexpr float kLastTrackBound = OHTracks::kOutermost - 0.5f;

}  // namespace

bool OHRunner::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight * OHTracks::unit(), kStandingFrame)) {
        return false;
    }
    setAnchor({0.5f, 0});
    startRadius_ = OHTracks::radius(kStartTrack);
    setPosition(OHTracks::centre() + engine::Vec2{0, startRadius_});
    setRotation(kStartRotation);
    setObjectShift(true);
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    return true;
}

void OHRunner::startRun() {
    float speed = startRadius_ * kTurn / kLapTime;
    circle_ = OHCircleBy::create(OHTracks::centre(), startRadius_, -1, kTurn, speed, speed, OHTracks::step());
    circle_->setEndFuncAndRadius([this] { goend(); }, OHTracks::radius(0));
    glRunRunAnim();
    run(engine::repeatForever(circle_));
}

bool OHRunner::canAddRadius() const {
    // Before startRun there is no circle, so a tap does nothing. The bound is 30 + 4.5 * 96 = 462
    // units: a lap begun on track 4 (414) may still move out, one begun on track 5 (510) may not.
    return circle_ && circle_->getStartRadius() < OHTracks::radius(kLastTrackBound);
}

void OHRunner::addRadius() {
    if (!canAddRadius()) {
        return;
    }
    circle_->addRadius(OHTracks::step());
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
}

void OHRunner::goend() {
    if (getGlRoleDead()) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::ObHole);
    stopAllActions();
    // Pausing unschedules the layer's collision checks, so no bone can hit the runner during the
    // 0.3 s swallow that comes before gameOver.
    OrbitHeroGameLayer::instance->pauseGame();
    run(engine::sequence(
        engine::spawn(engine::moveTo(kSwallowTime, OHTracks::centre()), engine::scaleTo(kSwallowTime, 0)),
        engine::call([] { OrbitHeroGameLayer::instance->gameOver(kSwallowedGameOver); })));
}

void OHRunner::dropDown() {
    if (getGlRoleDead()) {
        return;
    }
    MusicManager::getInstance()->playGlobalCrash();
    showDeadAction(true, false, kHitScale);
    setRotation(rotation() + kDeadTurn);
    OrbitHeroGameLayer::instance->gameOver(kKnockedGameOver);
}
