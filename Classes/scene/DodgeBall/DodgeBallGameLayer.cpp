/*
 * Runs a round from the first ball to the knock-down and can carry on after it. startGame begins a
 * turn, which schedules balls into a holder node; the holder's child count is the only record of
 * how many are in flight. A contact between runner and ball pauses the round and drops the runner,
 * and continueGame builds a fresh runner and turn while the score counting resumes.
 */
#include "Classes/scene/DodgeBall/DodgeBallGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/DodgeBall/DBBall.h"
#include "Classes/scene/DodgeBall/DBRunner.h"
#include "Classes/scene/DodgeBall/DBWall.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"

DodgeBallGameLayer* DodgeBallGameLayer::instance = nullptr;

namespace {

constexpr int kRunnerZ = 10;

}  // namespace

DodgeBallGameLayer::~DodgeBallGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool DodgeBallGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->runSlow();
    addChild(view);
    ballHolder_ = engine::Node::create();
    addChild(ballHolder_);
    // The runner is already walking from here on, before startGame brings in the first ball.
    initRunner();
    wall_ = DBWall::create();
    addChild(wall_);
    addChild(GLGround::createStaticGround(kGroundHeight, GroundType::Grass));
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void DodgeBallGameLayer::initRunner() {
    runner_ = DBRunner::create();
    addChild(runner_, kRunnerZ);
    runner_->startRun();
}

void DodgeBallGameLayer::startGame() {
    GameLayerBase::startGame();
    newTurn();
    getScoreNode()->startAutoUpdateScore(1, 1, -1);
    getGameSpeedController()->startChangeSpeed(kTopTimeScale, kRampSeconds, true, nullptr);
}

void DodgeBallGameLayer::newTurn() {
    // The first ball is made directly because the schedule below supplies only the later ones.
    generateBall(0);
    schedule(&DodgeBallGameLayer::generateBall, kBallInterval);
}

void DodgeBallGameLayer::generateBall(float) {
    const size_t inFlight = ballHolder_->children().size();
    // With seven in flight an eighth is added; with eight this tick is skipped and the schedule
    // tries again at the next. Balls remove themselves after their last hop, which frees the
    // place.
    if (inFlight >= size_t(kMostBalls)) {
        return;
    }
    DBBall* ball = DBBall::create(1);
    ballHolder_->addChild(ball);
    ball->startRun(inFlight % 2 == 1);
}

void DodgeBallGameLayer::checkNewTurn() {
    if (ballHolder_->children().empty()) {
        newTurn();
    }
}

void DodgeBallGameLayer::openWall(float) {
    wall_->openWall();
}

bool DodgeBallGameLayer::eventTouchBegan(engine::Touch&) {
    if (runner_->getDead()) {
        return false;
    }
    MusicManager::getInstance()->playEffect(EffectType::Power);
    runner_->changeDirection();
    return true;
}

void DodgeBallGameLayer::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    // runDown sets the dead flag, so a second ball touching the fallen runner does not end the
    // round again.
    if (runner_->getDead() || self->tag() != DBRunner::kRunnerTag || other->tag() != DBBall::kBallTag) {
        return;
    }
    pauseGame();
    runner_->runDown();
}

void DodgeBallGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    // Stops the ball schedule, which continueGame starts again through newTurn.
    unscheduleAllCallbacks();
    getGameSpeedController()->setPaused(true);
    getScoreNode()->stopAutoUpdateScore();
}

void DodgeBallGameLayer::continueGame() {
    GameLayerBase::continueGame();  // resumes the speed controller
    // The old balls go first, so the one that ended the round cannot hit the new runner.
    ballHolder_->removeAllChildren();
    // The runner is replaced and not revived, because its dead flag is cleared only in init.
    runner_->removeFromParent();
    initRunner();
    getScoreNode()->startAutoUpdateScore(1, 1, -1);
    newTurn();
}
