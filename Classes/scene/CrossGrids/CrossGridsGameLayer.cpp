#include "Classes/scene/CrossGrids/CrossGridsGameLayer.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/scene/CrossGrids/CG2GridGroup.h"
#include "Classes/scene/CrossGrids/CG2GridSprite.h"
#include "Classes/scene/CrossGrids/CG2PlayerSprite.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"

CrossGridsGameLayer* CrossGridsGameLayer::instance = nullptr;

CrossGridsGameLayer::~CrossGridsGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

// The rows slide from here on, behind the card too.
bool CrossGridsGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    setSlideMode(kSlideMode);
    addScoreNode();
    sceneParent_ = GLSceneParent::create();
    addChild(sceneParent_);
    grids_ = CG2GridGroup::create();
    sceneParent_->addChild(grids_);
    addPlayer(0);
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void CrossGridsGameLayer::addPlayer(int row) {
    player_ = CG2PlayerSprite::create();
    sceneParent_->addChild(player_);
    player_->tieGridSprite(grids_->getGridSprite({row, kStartColumn}));
}

void CrossGridsGameLayer::startGame() {
    GameSlideLayerBase::startGame();
    scheduleUpdate();
}

void CrossGridsGameLayer::pauseGame() {
    GameSlideLayerBase::pauseGame();
    unscheduleUpdate();
}

void CrossGridsGameLayer::continueGame() {
    GameSlideLayerBase::continueGame();
    // The hero's row may have left the screen: a revived hero counts from 0 again, and a
    // broken-off hop does not count at all.
    int row = std::max(player_->getCurrentRowIndex(), grids_->getLowestRow());
    grids_->adjustGridsForContinueWithRow(row);
    player_->removeFromParent();
    addPlayer(row);
}

void CrossGridsGameLayer::update(float) {
    grids_->checkStatus();
}

void CrossGridsGameLayer::touchFunc() {
    // Hops may outrun the view, and rows are made only as it climbs.
    CG2GridSprite* tied = player_->getTiedGridSprite();
    if (!tied || tied->getPos().row + 1 >= grids_->getRowsMade()) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    player_->jumpWithDirection(GLDirection::Up);
}

void CrossGridsGameLayer::slideDirection(GLDirection direction) {
    if (direction == GLDirection::Down || player_->getRoleJumping() || player_->getGlRoleDead()) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    player_->jumpWithDirection(direction);
}
