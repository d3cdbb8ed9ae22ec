/*
 * Builds the Relay world and ties touches, frames and contacts to the runner, the bricks and the
 * ground. The first touch only starts the round; later ones charge on touch down and jump on
 * release. Each frame scrolls the world, lets the bricks and ground catch up, then tests for
 * passed walls and updates the runner. A contact with a hazard ends in the runner's death, after
 * which continueGame() can clear the walls and set it running again.
 */
#include "Classes/scene/Relay/RelayGameLayerBase.h"

#include "Classes/scene/Relay/RGBricksGroup.h"
#include "Classes/scene/Relay/RGGameMenu.h"
#include "Classes/scene/Relay/RGGroundGroup.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGRoleVelProgress.h"
#include "Classes/scene/Relay/RGSceneNode.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLProgressNode.h"
#include "Classes/scene/SceneBase/ScoreNode.h"

RelayGameLayerBase* RelayGameLayerBase::instance = nullptr;

RelayGameLayerBase::~RelayGameLayerBase() {
    // The check keeps an old layer, destroyed after a new one was made, from clearing the new
    // one's pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

bool RelayGameLayerBase::init() {
    GameLayerBase::init(true);
    // The runner finds the pause and the bricks through this pointer, so it must be set before
    // play.
    instance = this;
    addSunLight();
    // The world comes first, since the ground, the runner with its preview and the bricks are all
    // added to it.
    initScene();
    initGroundGroup();
    initRoleSprite();
    initBricksGroup();
    initButtons();
    initProgressNode();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void RelayGameLayerBase::initScene() {
    world_ = RGSceneNode::create();
    addChild(world_);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->addMountain(relay::groundTop());
    world_->addChild(view);
}

void RelayGameLayerBase::initGroundGroup() {
    ground_ = RGGroundGroup::create();
    ground_->setPosition(0, 0);
    world_->addChild(ground_);
}

void RelayGameLayerBase::initRoleSprite() {
    role_ = RGRoleSprite::create(world_);
    world_->addChild(role_, RGRoleSprite::kRunZ);
}

void RelayGameLayerBase::initBricksGroup() {
    upParent_ = engine::Node::create();
    downParent_ = engine::Node::create();
    world_->addChild(upParent_);
    world_->addChild(downParent_);
    bricks_ = RGBricksGroup::create();
    world_->addChild(bricks_);
    bricks_->addFewBricksForStart();
}

void RelayGameLayerBase::initButtons() {
    menu_ = RGGameMenu::create();
    addChild(menu_);
}

void RelayGameLayerBase::startGame() {
    GameLayerBase::startGame();
    role_->start();
    // Frames begin only now, so nothing scrolls or scores while the guide is up.
    scheduleUpdate();
}

void RelayGameLayerBase::stopGame() {
    GameLayerBase::stopGame();
}

void RelayGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
}

void RelayGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    // Clearing must come before relive(), which puts up a new obstacle that would otherwise be
    // removed with the old ones. relive() brings back only the leg animation; runNormal() sets the
    // runner moving.
    bricks_->clearAllBricks();
    role_->relive();
    role_->runNormal();
}

void RelayGameLayerBase::timeOver() {
    stopGame();
    role_->setDead(true);
    gameOver(1.0f);
}

// A finger put down during a jump is not taken, even if it stays down past the landing.
bool RelayGameLayerBase::eventTouchBegan(engine::Touch&) {
    if (!getGameStart()) {
        startGame();
        return false;
    }
    if (!role_->canMove()) {
        return false;
    }
    role_->getVelProgress()->startProgress();
    return true;
}

void RelayGameLayerBase::eventTouchEnded(engine::Touch&) {
    role_->getVelProgress()->stopProgress();
    role_->runJump();
}

void RelayGameLayerBase::update(float dt) {
    // The scroll goes first so that the ground tests its tile against this frame's place on the
    // screen. Scroll, bricks and ground go on after a death; passes and the runner's own update do
    // not.
    world_->adjustScenePosition(role_);
    bricks_->checkPositions();
    ground_->update(dt);
    if (role_->getDead()) {
        return;
    }
    if (bricks_->checkStartPassed()) {
        role_->startPass();
    }
    if (bricks_->checkPassed()) {
        scorePass();
    }
    role_->update(dt);
}

void RelayGameLayerBase::scorePass() {
    if (progress_) {
        progress_->restartCount();
    }
    getScoreNode()->addScore(1, true);
    role_->addPassedCount();
    // A wall passed in the air asks for no new one yet; landed() does that.
    if (!role_->getJumping()) {
        bricks_->checkAddNewBricks();
    }
}

void RelayGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    // Once the runner is dead further contacts are ignored, so hitting several bricks at once
    // makes one death.
    if (self->tag() != kHeroTag || role_->getDead()) {
        return;
    }
    if (other->tag() == kHazardTag) {
        const bool jumping = role_->getJumping();
        const bool behind = role_->getWorldPosition().x <= other->worldPosition().x;
        role_->runDeadAction(jumping ? RGRoleSprite::DeadType::Jumping : RGRoleSprite::DeadType::Running,
                             behind);
    } else if (other->tag() == kCoinTag) {
        static_cast<GLCoinSprite*>(other)->activate();
    }
}
