/*
 * Runs a round on two units that share one scrolling parent. Closing the guide card starts the
 * heroes, the scroll, the speed ramp and the per-frame update. A hero's death comes in through the
 * static instance, which stops the scroll and the update. A continued round puts new heroes on the
 * row of the first death and starts both again.
 */
#include "Classes/scene/DoubleEater/DoubleEaterGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "Classes/scene/DoubleEater/DESceneParent.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "engine/core/Director.h"

DoubleEaterGameLayer* DoubleEaterGameLayer::instance = nullptr;

DoubleEaterGameLayer::~DoubleEaterGameLayer() {
    // A newer layer may already have taken the pointer, and its entry must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

bool DoubleEaterGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    reachRow_ = 0;
    addScoreNode();
    sceneParent_ = DESceneParent::create();
    addChild(sceneParent_);
    addUnits();
    // The touch that closes the card switches no column.
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void DoubleEaterGameLayer::addUnits() {
    unit1_ = DEUnitGameBase::create(1);
    sceneParent_->addChild(unit1_);
    unit1_->setPosition(0, 0);
    unit2_ = DEUnitGameBase::create(2);
    sceneParent_->addChild(unit2_);
    unit2_->setPosition(engine::director().visibleSize().width / 2, 0);
}

void DoubleEaterGameLayer::startGame() {
    GameLayerBase::startGame();
    unit1_->startGame();
    unit2_->startGame();
    sceneParent_->setPlayerSprite(unit1_->getPlayerSprite());
    sceneParent_->startScroll();
    getGameSpeedController()->startChangeSpeed(kTopTimeScale, kRampSeconds, true, nullptr);
    scheduleUpdate();
}

void DoubleEaterGameLayer::update(float dt) {
    sceneParent_->adjustScrollSpeed();
    unit1_->update(dt);
    unit2_->update(dt);
}

// The other hero is left to hop on until the scene changes.
void DoubleEaterGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    sceneParent_->stopScroll();
    unscheduleUpdate();
}

// Touches switch columns before the start and after a death too.
bool DoubleEaterGameLayer::eventTouchBegan(engine::Touch& touch) {
    // On a 1080 window a quarter is 270: x = 539 gives 1 and the left unit, x = 540 gives 2 and
    // the right one.
    const float quarter = engine::director().visibleSize().width / 4;
    DEUnitGameBase* unit = int(touch.location.x / quarter) < 2 ? unit1_ : unit2_;
    unit->changeRoadIndex();
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    return true;
}

void DoubleEaterGameLayer::showContinuePage() {
    GameLayerBase::showContinuePage();
    // pauseGame() leaves the hop actions running, so the surviving hero is halted only here.
    unit1_->stopGame();
    unit2_->stopGame();
}

void DoubleEaterGameLayer::continueGame() {
    GameLayerBase::continueGame();
    unit1_->continueWithRoleRowIndex(reachRow_);
    unit2_->continueWithRoleRowIndex(reachRow_);
    // The units have just replaced their heroes, so the parent must get the new one before it
    // measures the distance to the line.
    sceneParent_->setPlayerSprite(unit1_->getPlayerSprite());
    sceneParent_->adjustToStandPoint();
    sceneParent_->startScroll();
    scheduleUpdate();
    getGameSpeedController()->setPaused(false);
}
