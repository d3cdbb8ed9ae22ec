/*
 * Moves the hero between standing, running, airborne and dead. Each airtime is one tagged action
 * that ends in jumpOver(), so a landing has to stop that action or the round ends. THStageGroup
 * decides when the hero falls, lands or crashes; touches reach jump() through the game layer. Both
 * ways of dying report to GameLayerBase::instance.
 */
#include "Classes/scene/Thief/THRoleSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/Thief/THJumpDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kFootSink = 2;
constexpr float kDeadHitScale = 1.35f;
constexpr float kDeadFall = 1;
constexpr float kDeadBack = 300;
constexpr int kJumpPathTurns = 3;
constexpr float kFallWidthTimes = 10;

}  // namespace

bool THRoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, kStandFrame)) {
        return false;
    }
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    jumpCount_ = 0;
    jumping_ = dead_ = started_ = false;
    return true;
}

// The sprite is placed by its centre: a floor top at 760 gives y 760 + 60 - 2 = 818.
void THRoleSprite::setPositionWithBottomY(float bottom) {
    setPosition(kX, bottom + kHeight / 2 - kFootSink);
}

void THRoleSprite::start() {
    started_ = true;
    glRunRunAnim();
}

void THRoleSprite::jump(bool real) {
    // Running off a stage leaves the count at 0, so two touch jumps remain during that fall;
    // landing resets the count.
    if (jumpCount_ == kMaxJumps) {
        return;
    }
    if (real) {
        unschedule(&THRoleSprite::playDropDoundDelay);
        ++jumpCount_;
        MusicManager::getInstance()->playEffect(jumpCount_ == 1 ? EffectType::Jump01 : EffectType::Jump02);
    } else {
        scheduleOnce(&THRoleSprite::playDropDoundDelay, kDropSoundDelay);
    }
    jumping_ = true;
    THJumpDataManager* jumps = THJumpDataManager::getInstance();
    const THJumpData data = jumps->getJumpData(jumpCount_, 1);
    // The path goes on far below the take-off point, so a missed landing becomes a long drop: a
    // first jump of 450 ends 10800 lower.
    engine::FiniteTimeAction* path =
        real ? jumps->getJumpAction(2 * data.distance, data.duration, data.height, true, kJumpPathTurns)
             : jumps->getJumpAction(kFallWidthTimes * data.distance, data.duration, data.height, false, 1);
    runJumpRotate();
    // The earlier path must go first, or its jumpOver() would still fire during the new jump.
    stopActionByTag(kMoveTag);
    run(engine::sequence(path, engine::call([this] { jumpOver(); })), kMoveTag);
}

void THRoleSprite::playDropDoundDelay(float) {
    MusicManager::getInstance()->playEffect(EffectType::LaDrop);
}

void THRoleSprite::stopJumpAndRun() {
    stopActionByTag(kMoveTag);
    jumpCount_ = 0;
    jumping_ = false;
    glRunRunAnim();
}

void THRoleSprite::crash() {
    if (dead_) {
        return;
    }
    dead_ = true;
    GameLayerBase* layer = GameLayerBase::instance;
    if (layer) {
        layer->pauseGame();
    }
    MusicManager::getInstance()->playGlobalCrash();
    // Also drops the jump path, so jumpOver() cannot end the round a second time.
    stopAllActions();
    showDeadAction(true, true, kDeadHitScale);
    const float fall = engine::director().visibleSize().height;
    glRunDeadAction(
        kDeadFall, position() - engine::Vec2{kDeadBack, fall}, 0, 0, RoleDeadType::Default,
        [layer] {
            if (layer) {
                layer->gameOver(0);
            }
        },
        0);
}

void THRoleSprite::jumpOver() {
    dead_ = true;
    if (GameLayerBase* layer = GameLayerBase::instance) {
        layer->gameOver(0);
    }
}

void THRoleSprite::relive(float bottom) {
    // With started_ false, the next touch starts the run instead of jumping.
    dead_ = started_ = jumping_ = false;
    setGlRoleDead(false);
    jumpCount_ = 0;
    stopAllActions();
    glShowSpriteFrame(AnimType::Walk, kStandFrame);
    setScale(getOriginRoleScale());
    setRotation(0);
    setPositionWithBottomY(bottom);
}
