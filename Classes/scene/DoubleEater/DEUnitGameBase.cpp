/*
 * Ties one track to one hero: the unit keeps the column for the next hop, which the hero reads as
 * each hop starts, and it replaces the hero when a round is continued.
 */
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"

#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"

namespace {

constexpr int kClearedRows = 5;  // rows after the reached one emptied for a revived hero

}  // namespace

bool DEUnitGameBase::init(int unit) {
    if (!Layer::init()) {
        return false;
    }
    unit_ = unit;
    roadIndex_ = startRoad();
    // Must come before addPlayer(), because the hero asks the grid group for its starting point.
    gridGroup_ = DEGridGroup::create(this);
    addChild(gridGroup_);
    gridGroup_->generateInitGridSPrites();
    addPlayer(0);
    return true;
}

void DEUnitGameBase::addPlayer(int row) {
    player_ = DEPlayerSprite::create(this);
    addChild(player_);
    player_->setStartPos({row, roadIndex_});
}

void DEUnitGameBase::startGame() {
    player_->startJump();
}

void DEUnitGameBase::stopGame() {
    player_->stopAllActions();
}

void DEUnitGameBase::changeRoadIndex() {
    roadIndex_ = 1 - roadIndex_;
    gridGroup_->showRoadCubeGrids();
}

void DEUnitGameBase::update(float) {
    gridGroup_->checkCubesPosition();
}

void DEUnitGameBase::continueWithRoleRowIndex(int row) {
    roadIndex_ = startRoad();
    // Whoever keeps a pointer to the old hero must fetch the new one, as the game layer does for
    // the scrolling parent.
    player_->removeFromParent();
    addPlayer(row);
    // For row 42 this passes 42 to 47, ahead of the first hop, which heads for row 43.
    gridGroup_->clearGridSpritesToNormal(row, row + kClearedRows);
    player_->startJump();
}
