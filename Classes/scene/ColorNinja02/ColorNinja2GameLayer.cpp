/*
 * Judges each tap by where the running hero is and moves the game from one level's ring to the
 * next. The manager supplies the sector count, and the game node holds one level's ring and hero.
 * The target number is a child of the layer itself, so it outlives each ring. A hit either changes
 * the hero's status or starts the next level, and canTap stays false from then until the new ring
 * has landed.
 */
#include "Classes/scene/ColorNinja02/ColorNinja2GameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/ColorNinja02/CN2GuankiaManager.h"
#include "Classes/scene/ColorNinja02/CN2NumberCircle.h"
#include "Classes/scene/ColorNinja02/CN2RoleSprite.h"
#include "Classes/scene/ColorNinja02/CN2TargetNumber.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"

using engine::Vec2;

ColorNinja2GameLayer* ColorNinja2GameLayer::instance = nullptr;

ColorNinja2GameLayer::~ColorNinja2GameLayer() {
    // A newer layer may have claimed the pointer already, so it is cleared only while it still
    // names this one.
    if (instance == this) {
        instance = nullptr;
    }
}

Vec2 ColorNinja2GameLayer::ringCentre() {
    const engine::Size canvas = engine::director().visibleSize();
    return {canvas.width / 2, canvas.height / 2 - kBelowMiddle};
}

bool ColorNinja2GameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    canTap = true;
    // Refreshed first because initGameNode asks the manager for the sector count.
    CN2GuankiaManager::getInstance()->refresh();
    targetNumber_ = CN2TargetNumber::create();
    addChild(targetNumber_, kTargetZ);
    initGameNode(false);
    addScoreNode();
    addGuideLayer([this] { GameLayerBase::startGame(); }, true);
    return true;
}

void ColorNinja2GameLayer::initGameNode(bool animated) {
    gameNode_ = engine::Node::create();
    addChild(gameNode_);
    circle_ = CN2NumberCircle::create(CN2GuankiaManager::getInstance()->getSectorCount());
    circle_->setPosition(ringCentre());
    gameNode_->addChild(circle_);
    role_ = CN2RoleSprite::create();
    gameNode_->addChild(role_);
    canTap = !animated;
    if (animated) {
        slideIn();
    }
}

// Touches come back once the ring has landed.
void ColorNinja2GameLayer::slideIn() {
    const float h = engine::director().visibleSize().height;
    // The ring rises from one screen height below while the number drops from one above.
    gameNode_->setPosition(0, -h);
    gameNode_->run(engine::sequence(engine::easeBackOut(engine::moveBy(kSlideTime, {0, h})),
                                    engine::call([this] { canTap = true; })));
    // Any rest of the number's outward move is dropped, since it would add to the inward one.
    targetNumber_->stopAllActions();
    targetNumber_->setPosition(0, h);
    targetNumber_->run(engine::easeBackOut(engine::moveBy(kSlideTime, {0, -h})));
}

void ColorNinja2GameLayer::gotoNextGuankia() {
    canTap = false;
    // Moves on before the new ring is built, so that getSectorCount answers for the new level. The
    // change takes about a second, 0.5 s out and 0.5 s in.
    CN2GuankiaManager::getInstance()->gotoNextGuankia();
    const float h = engine::director().visibleSize().height;
    engine::Node* leaving = gameNode_;
    leaving->run(engine::sequence(engine::easeBackIn(engine::moveBy(kSlideTime, {0, -h})),
                                  engine::call([this, leaving] {
                                      leaving->removeFromParent();
                                      initGameNode(true);
                                  })));
    targetNumber_->run(engine::easeBackIn(engine::moveBy(kSlideTime, {0, h})));
}

void ColorNinja2GameLayer::pauseGame() {
    GameLayerBase::pauseGame();
}

void ColorNinja2GameLayer::continueGame() {
    GameLayerBase::continueGame();
    CN2GuankiaManager::getInstance()->refreshGuankiaInfo();
    // The old ring goes at once, without sliding out.
    gameNode_->removeFromParent();
    initGameNode(true);
}

// Where the touch lands does not matter.
bool ColorNinja2GameLayer::eventTouchBegan(engine::Touch&) {
    if (!canTap) {
        return false;
    }
    // A tap on a hero that has not started only calls refreshStatus and is not judged.
    if (!role_->getStart()) {
        role_->refreshStatus();
    } else if (role_->isOnRightColor()) {
        hit();
    } else {
        role_->dead();
    }
    return true;
}

void ColorNinja2GameLayer::hit() {
    getScoreNode()->addScore(1, false);
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    circle_->minusNumberRank(role_->getCurRoleId() - 1);
    if (CN2GuankiaManager::getInstance()->isGuankiaFinished()) {
        role_->stopRun();
        gotoNextGuankia();
    } else {
        role_->changeStatus();
    }
}
