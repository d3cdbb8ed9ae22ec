/*
 * Carries the hero on its tied cell, sends it to other cells and settles what each landing does.
 * update copies the cell's position between hops, jumpWithDirection reties the hero and starts a
 * hop, and jumpEnd deals with the prop found there. Both the edge check and the landing can kill,
 * and both ways end in dead, whose flag keeps either from killing again.
 */
#include "Classes/scene/CrossGrids/CG2PlayerSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/CrossGrids/CG2GridGroup.h"
#include "Classes/scene/CrossGrids/CG2GridSprite.h"
#include "Classes/scene/CrossGrids/CG2PropSprite.h"
#include "Classes/scene/CrossGrids/CrossGridsGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/core/Director.h"

bool CG2PlayerSprite::init() {
    if (!GLJumpGridRoleSprite::init(
            GLDirection::Up, CG2GridGroup::gridDistanceX(), 0, kHopTime, 0, [this] { jumpEnd(); },
            kHeight * CG2GridGroup::unit())) {
        return false;
    }
    setAnchor({0.5f, 0});
    tied_.reset();
    rowIndex_ = 0;
    scheduleUpdate();
    return true;
}

// Calling update here places the hero without waiting for a frame, and runs the edge check too.
// The row index stays as it was until a hop ends.
void CG2PlayerSprite::tieGridSprite(CG2GridSprite* cell) {
    tied_ = cell;
    update(0);
}

void CG2PlayerSprite::update(float) {
    if (tied_ && !getRoleJumping()) {
        // The cell's position is used unconverted, so the group of rows and the hero's parent must
        // share one coordinate space.
        setPosition(tied_->position());
    }
    if (getGlRoleDead()) {
        return;
    }
    float x = worldPosition().x;
    float half = getFactSize(false).width / 2;
    // A hero 80 wide on a screen 1080 wide lives while its x is between 40 and 1040.
    if (x - half < 0 || x + half > engine::director().visibleSize().width) {
        ohnoCrash();
    }
}

void CG2PlayerSprite::jumpWithDirection(GLDirection direction) {
    showSpriteFrameWithDirection(direction);
    direction_ = direction;
    CG2GridSprite* target = tied_ ? tied_->getNearGridSprite(direction) : nullptr;
    if (!target) {
        return;
    }
    // Only tied here: tieGridSprite would put the hero on the target before the hop.
    tied_ = target;
    // The hop leads the sliding cell: at 200 units per second and 0.25 seconds it aims 50 units
    // ahead of where the cell is now.
    jumpTarget(target->getFuturePosition(getDuration()));
    if (direction == GLDirection::Up) {
        CrossGridsGameLayer::instance->getSceneParent()->moveWithPoint(
            getDuration(), {0, -CG2GridGroup::gridDistanceY()}, nullptr);
    }
}

void CG2PlayerSprite::jumpEnd() {
    if (getGlRoleDead() || !tied_) {
        return;
    }
    if (CG2PropSprite* prop = tied_->getPropSprite()) {
        switch (prop->getPropType()) {
            case CG2PropType::Chicken:
                CrossGridsGameLayer::instance->getScoreNode()->addScore(1, true);
                showFood();
                tied_->removePropSprite();
                break;
            case CG2PropType::Bone:
                ohnoeatBone();
                tied_->removePropSprite();
                break;
            case CG2PropType::JumpingMonster:
                ohnoCrash();
                break;
        }
    }
    // Set on fatal landings too, so a revive starts from the row the hero died on, unless that row
    // has already left.
    rowIndex_ = tied_->getPos().row;
}

void CG2PlayerSprite::ohnoeatBone() {
    showBone();
    MusicManager::getInstance()->playEffect(EffectType::Die);
    glShowSpriteFrame(AnimType::FaceDie, 1);
    dead();
}

void CG2PlayerSprite::ohnoCrash() {
    showHitTouch(kHitScale);
    glShowSpriteFrame(AnimType::FaceDie, 1);
    MusicManager::getInstance()->playGlobalCrash();
    dead();
}

void CG2PlayerSprite::dead() {
    setGlRoleDead(true);
    CrossGridsGameLayer::instance->pauseGame();
    CrossGridsGameLayer::instance->gameOver(kGameOverDelay);
}
