/*
 * Moves the hero by one tagged action at a time: each jump replaces the running throw, and death
 * stops it for good. The per-frame update watches for the fall out of the window, while a crash
 * comes in through dead(true). Both lead to one death action that ends the round, and relive
 * undoes what death changed so that the same sprite can play on.
 */
#include "Classes/scene/FlyUp/FULeadSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kHitScale = 1.35f;
constexpr float kDeadTime = 0.75f;

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool FULeadSprite::init() {
    if (!GLRoleFlySprite::init(kHeight, AnimType::Flappy)) {
        return false;
    }
    tiePhysicsBody(kHeroBitmask, kHeroTag);
    setPosition(window().width / 2, kStartY);
    builtScale_ = scale();
    dead_ = started_ = false;
    return true;
}

void FULeadSprite::jump(bool faceLeft) {
    started_ = true;
    MusicManager::getInstance()->playEffect(faceLeft ? EffectType::Fly01 : EffectType::Fly02);
    setFlyFlippedX(faceLeft);
    const float h = window().height;
    const float fall = VKMathUtil::getInstance()->getFallDuration(kRise, kRiseTime, h);
    // Without this stop, the rest of the old throw would run alongside the new one and their moves
    // would add up.
    stopActionByTag(kMoveTag);
    run(engine::sequence(VKMoveVarBy::create(kRiseTime, {0, kRise}, VarType::Decelerate),
                         VKMoveVarBy::create(fall, {0, -h}, VarType::Accelerate),
                         engine::call(FlyUpGameLayerBase::endRound)),
        kMoveTag);
}

void FULeadSprite::update(float) {
    // World position takes the camera's scrolling into account. A hero 120 tall dies once its
    // centre is at -60 or lower, when its top edge reaches 0.
    if (dead_ || getWorldPosition().y + getFactSize(false).height / 2 > 0) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::LaDrop);
    dead(false);
}

void FULeadSprite::dead(bool withCrash) {
    // A second hit, or a fall after a hit, ends here, so the death action and its endRound are
    // started once per life.
    if (dead_) {
        return;
    }
    dead_ = true;
    setGlRoleDead(true);
    // Also cancels the endRound call waiting at the end of the throw.
    stopActionByTag(kMoveTag);
    getSwinFlySprite()->setVisible(false);
    if (withCrash) {
        showDeadAction(true, true, kHitScale);
        MusicManager::getInstance()->playGlobalCrash();
    }
    const engine::Vec2 target{positionX(), positionY() - window().height};
    glRunDeadAction(kDeadTime, target, 0, 0, RoleDeadType::Default, FlyUpGameLayerBase::endRound, 0);
}

void FULeadSprite::relive() {
    dead_ = started_ = false;
    setGlRoleDead(false);
    glShowSpriteFrame(AnimType::Flappy, 1);
    getSwinFlySprite()->setVisible(true);
    // Goes back to the scale saved in init, since the sprite is reused and not built anew.
    setScale(builtScale_);
    setRotation(0);
    if (FlyUpGameLayerBase::instance) {
        FlyUpGameLayerBase::instance->placeHeroBelowTarget(kStartY);
    }
}
