/*
 * Keeps the hero hopping: each landing calls jumpGridEnd, which scores, lets a new wave start and
 * begins the next hop. The direction is read as a hop begins, so a swipe in mid-hop acts on the
 * next one. Monsters set the hit flags during a hop, and the landing reads them and ends the round
 * instead of going on.
 */
#include "Classes/scene/TrueMan/TMPlayerSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/TrueMan/TMEnemyGroup.h"
#include "Classes/scene/TrueMan/TMGridGroup.h"
#include "Classes/scene/TrueMan/TMGridSprite.h"
#include "Classes/scene/TrueMan/TrueManGameLayer.h"
#include "engine/core/Director.h"

namespace {

constexpr float kHopTime = 0.4f;
constexpr float kHeight = 100;  // at the design width
constexpr float kHitScale = 1.35f;
constexpr float kGameOverDelay = 1.0f;
constexpr GLPos kCentre{TMGridGroup::kCentre, TMGridGroup::kCentre};

GLPos step(GLPos pos, GLDirection direction) {
    switch (direction) {
        case GLDirection::Left:
            return {pos.row, pos.column - 1};
        case GLDirection::Up:
            return {pos.row + 1, pos.column};
        case GLDirection::Right:
            return {pos.row, pos.column + 1};
        case GLDirection::Down:
            return {pos.row - 1, pos.column};
        default:
            return pos;
    }
}

}  // namespace

bool TMPlayerSprite::init() {
    float pitch = TMGridGroup::getGridLength();
    float s = engine::director().visibleSize().width / 1080;
    if (!GLJumpGridRoleSprite::init(
            GLDirection::Down, pitch, pitch, kHopTime, 0, [this] { jumpGridEnd(); }, kHeight * s)) {
        return false;
    }
    direction_ = GLDirection::Down;
    // With both positions equal, no monster's hop can pass for a swap before the hero has moved.
    prePos_ = curPos_ = kCentre;
    hitOnGround_ = hitOnAir_ = false;
    setPosition(TMGridGroup::getGridPoint(kCentre));
    return true;
}

bool TMPlayerSprite::canIContinueJump() const {
    return TMGridGroup::contains(step(curPos_, direction_));
}

void TMPlayerSprite::letMeJumpHaHa() {
    if (!canIContinueJump()) {
        jumpStand();
    } else {
        setGlobalZ(float(curPos_.row));
        // Both positions change at the start of the hop, as the monsters compare them while it is
        // under way. From (3, 3) facing Right, prePos_ becomes (3, 3) and curPos_ (3, 4).
        prePos_ = curPos_;
        jumpWithDirection(direction_);
        curPos_ = step(curPos_, direction_);
    }
    // After a hop in place this is the same cell again, so it is visited once more.
    if (TMGridSprite* cell = TrueManGameLayer::instance->getGridGroup()->getGridSprite(curPos_)) {
        cell->willBeVisieted(getDuration());
    }
}

void TMPlayerSprite::jumpGridEnd() {
    // Tested before scoring, so the landing of a caught hero earns no point.
    if (hitOnGround_ || hitOnAir_) {
        die();
        return;
    }
    TrueManGameLayer* layer = TrueManGameLayer::instance;
    layer->getScoreNode()->addScore(1, false);
    MusicManager::getInstance()->playEffect(EffectType::LaLeft);
    // Comes right before the hero's next hop, so a new wave's first hops start together with it
    // and last equally long.
    layer->getEnmeyGroup()->checkReadyForNewTurn();
    letMeJumpHaHa();
}

void TMPlayerSprite::die() {
    if (getGlRoleDead()) {
        return;
    }
    setGlRoleDead(true);
    glShowSpriteFrame(AnimType::FaceDie, 1);
    // A catch in the air has already flashed and sounded in hitOnAir; a catch on the ground does
    // so here.
    if (!hitOnAir_) {
        showHitTouch(kHitScale);
        MusicManager::getInstance()->playGlobalCrash();
    }
    TrueManGameLayer::instance->gameOver(kGameOverDelay);
}

void TMPlayerSprite::hitOnAir() {
    // The first catch of a hop counts; a second monster neither repeats the flash nor changes the
    // kind of hit.
    if (hitOnGround_ || hitOnAir_) {
        return;
    }
    hitOnAir_ = true;
    showHitTouch(kHitScale);
    MusicManager::getInstance()->playGlobalCrash();
}

void TMPlayerSprite::hitOnGround() {
    if (hitOnGround_ || hitOnAir_) {
        return;
    }
    hitOnGround_ = true;
}
