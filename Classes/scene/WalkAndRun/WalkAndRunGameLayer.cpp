/*
 * Builds the world in one container and runs the round in it. The guide's callback starts the ramp
 * of the game speed and calls startGame, touches switch the hero's pace, and contact with a ball
 * leads through the hero's ohnoIWillDie back to pauseGame. Each update shifts the container
 * against the hero's position, so the hero must exist before the update is scheduled. continueGame
 * puts in a new hero and goes through startGame again.
 */
#include "Classes/scene/WalkAndRun/WalkAndRunGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "Classes/scene/WalkAndRun/WABallGroup.h"
#include "Classes/scene/WalkAndRun/WABallSprite.h"
#include "Classes/scene/WalkAndRun/WARoleSprite.h"
#include "engine/core/Director.h"

using engine::Vec2;

WalkAndRunGameLayer* WalkAndRunGameLayer::instance = nullptr;
bool WalkAndRunGameLayer::s_leftStep = true;

namespace {

constexpr float kGroundShare = 0.35f;
constexpr float kGroundAbove = 7;
constexpr float kHeroAbove = 60;

float groundY() {
    return kGroundShare * engine::director().visibleSize().height;
}

}  // namespace

WalkAndRunGameLayer::~WalkAndRunGameLayer() {
    // A newer layer may have taken over the pointer before this one is destroyed, and its entry
    // must survive.
    if (instance == this) {
        instance = nullptr;
    }
}

bool WalkAndRunGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    sceneParent_ = GLSceneParent::create();
    addChild(sceneParent_);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->addMountain(groundY());
    sceneParent_->addChild(view);
    sceneParent_->addChild(GLGround::create(groundY() + kGroundAbove, GroundType::Grass));
    initRolePlayer();
    ballGroup_ = WABallGroup::create();
    sceneParent_->addChild(ballGroup_);
    addScoreNode();
    addGuideLayer(
        [this] {
            // The ramp starts here and not in startGame, because continueGame calls startGame too
            // and only unpauses the ramp.
            getGameSpeedController()->startChangeSpeed(kTopTimeScale, kRampSeconds, true, nullptr);
            startGame();
        },
        true);
    return true;
}

void WalkAndRunGameLayer::initRolePlayer() {
    roleSprite_ = WARoleSprite::create();
    sceneParent_->addChild(roleSprite_);
}

void WalkAndRunGameLayer::startGame() {
    GameLayerBase::startGame();
    ballGroup_->startGame();
    roleSprite_->changeStatus(true);
    stopStepSound();
    scheduleUpdate();
}

void WalkAndRunGameLayer::update(float) {
    if (roleSprite_->getGlRoleDead()) {
        return;
    }
    // A hero at x 500 puts the container at -300, which shows the hero at 200 on screen.
    sceneParent_->setPositionX(-(roleSprite_->positionX() - WARoleSprite::kScreenX));
}

bool WalkAndRunGameLayer::eventTouchBegan(engine::Touch&) {
    if (roleSprite_->getGlRoleDead()) {
        return false;
    }
    roleSprite_->changeStatus(false);
    startRunSteSound();
    return true;
}

void WalkAndRunGameLayer::eventTouchEnded(engine::Touch&) {
    if (roleSprite_->getGlRoleDead()) {
        return;
    }
    roleSprite_->changeStatus(true);
    startWalkStepSound();
}

void WalkAndRunGameLayer::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    // The pair counts only with the hero as self, and contacts after its death are ignored, so the
    // fall is not started again.
    if (roleSprite_->getGlRoleDead() || self->tag() != WARoleSprite::kHeroTag ||
        other->tag() != WABallSprite::kBallTag) {
        return;
    }
    roleSprite_->ohnoIWillDie();
}

void WalkAndRunGameLayer::updateStepSound(float) {
    MusicManager::getInstance()->playEffect(s_leftStep ? EffectType::LaLeft : EffectType::LaRight);
    s_leftStep = !s_leftStep;
}

void WalkAndRunGameLayer::startRunSteSound() {
    schedule(&WalkAndRunGameLayer::updateStepSound, kStepInterval);
}

// Walking has no step sound of its own, so this only ends the running steps.
void WalkAndRunGameLayer::startWalkStepSound() {
    stopStepSound();
}

void WalkAndRunGameLayer::stopStepSound() {
    unschedule(&WalkAndRunGameLayer::updateStepSound);
}

void WalkAndRunGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    stopStepSound();
    ballGroup_->stopGame();
    sceneParent_->stopRun();
    getGameSpeedController()->setPaused(true);
}

void WalkAndRunGameLayer::continueGame() {
    GameLayerBase::continueGame();
    sceneParent_->recoverToRecordPosition();
    roleSprite_->removeFromParent();
    initRolePlayer();
    // The new hero's init put it at x 200 of the world, which may have moved far left by now. The
    // screen position is converted instead: with an unscaled container at -3000 it becomes x 3200,
    // and the next update computes -3000 again, so the view does not jump.
    roleSprite_->setPosition(
        sceneParent_->convertToLocal(Vec2(WARoleSprite::kScreenX, groundY() + kHeroAbove)));
    startGame();
    getGameSpeedController()->setPaused(false);
}
