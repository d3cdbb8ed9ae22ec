/*
 * Carries a round from its set-up to the game-over scene. init has to come first, because pausing
 * and continuing use the speed controller that it creates. The start, stop and pause calls set
 * flags for the game to read, and pausing also freezes a running speed ramp. A contact passes from
 * eventContackBegin through dealWithPhysicsNode02 to dealWithPhysicsNode, which does nothing
 * unless a game overrides it.
 */
#include "Classes/scene/SceneBase/GameLayerBase.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

GameLayerBase* GameLayerBase::instance = nullptr;

namespace {

engine::Size window() {
    return engine::director().visibleSize();
}

GameType currentGame() {
    return GlobalData::getInstance()->getGameType();
}

}  // namespace

GameLayerBase::~GameLayerBase() {
    // A newer layer may have registered itself before this one is freed, and its pointer must
    // survive.
    if (instance == this) {
        instance = nullptr;  // nothing may reach a freed layer through it
    }
}

bool GameLayerBase::init(bool addBackground) {
    instance = this;
    setContentSize(window());
    if (addBackground) {
        addGameBackground();
    }
    speedController_ = GameSpeedController::create();
    addChild(speedController_);
    addPauseButton();
    gameStart = gameStop = gamePause = false;
    scoreNode_ = nullptr;
    gameOverCount_ = 0;
    clipNode_ = nullptr;
    scrollParent_ = nullptr;
    return true;
}

void GameLayerBase::startGame() {
    gameStart = true;
}

void GameLayerBase::stopGame() {
    gameStop = true;
}

void GameLayerBase::pauseGame() {
    gamePause = true;
    speedController_->setPaused(true);
}

void GameLayerBase::continueGame() {
    gamePause = false;
    speedController_->setPaused(false);
}

void GameLayerBase::showContinuePage() {
    // Freezes the speed ramp but leaves gamePause alone, so getGamePause answers as it did before.
    speedController_->setPaused(true);
}

void GameLayerBase::gameOver(float delay) {
    // Drops an end that is still waiting, so two calls in quick succession count one game over and
    // change the scene once.
    stopActionByTag(kGameOverTag);
    auto end = engine::call([this] {
        ++gameOverCount_;
        gotoGameoverLayer();
    });
    run(engine::sequence(engine::delay(delay), end), kGameOverTag);
}

void GameLayerBase::gotoGameoverLayer() {
    // A game without a score display scores nothing.
    int score = scoreNode_ ? scoreNode_->getCurrentScore() : 0;
    GlobalData::getInstance()->refreshGameScore(currentGame(), score);
    SceneManager::getInstance()->gotoScene(SceneType::GameOver);
}

bool GameLayerBase::eventTouchBegan(engine::Touch&) {
    return true;
}

void GameLayerBase::eventTouchMoved(engine::Touch&) {}

void GameLayerBase::eventTouchEnded(engine::Touch&) {}

bool GameLayerBase::eventContackBegin(const engine::PhysicsContact& contact) {
    engine::Node* a = contact.a->node();
    engine::Node* b = contact.b->node();
    if (a && b) {
        // Each node takes a turn as `self`, so a game's hook needs to test the pair in one order
        // only.
        dealWithPhysicsNode02(a, b, contact.point);
        dealWithPhysicsNode02(b, a, contact.point);
    }
    return true;
}

void GameLayerBase::eventContactSeparate(const engine::PhysicsContact&) {}

void GameLayerBase::dealWithPhysicsNode(engine::Node*, engine::Node*) {}

void GameLayerBase::dealWithPhysicsNode02(engine::Node* self, engine::Node* other, engine::Vec2) {
    dealWithPhysicsNode(self, other);
}

void GameLayerBase::eventAccelerate(const engine::Acceleration&) {}
