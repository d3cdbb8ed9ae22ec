/*
 * Builds the OnRush world and steps it once per frame. Ground, obstacles and runner are children
 * of one container, which update shifts first, before the ground, the obstacles and the runner's
 * own check get their turn. Contacts go on to the coin or deadly part concerned. While the runner
 * is dead, updates, touches and contacts are ignored, until continueGame revives the runner.
 */
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"

#include "Classes/scene/OnRush/ORGroundGroup.h"
#include "Classes/scene/OnRush/ORObstacleGroup.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/ORSceneNode.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/GLGameView.h"

OnRushGameLayerBase* OnRushGameLayerBase::instance = nullptr;

namespace {

constexpr int kGroundZ = 11;
constexpr int kObstacleZ = 10;
constexpr int kRunnerZ = 5;

}  // namespace

bool OnRushGameLayerBase::init() {
    GameLayerBase::init(true);
    // Set before the children are built, as the runner reaches the layer through it.
    instance = this;
    addSunLight();
    sceneParent_ = ORSceneNode::create();
    addChild(sceneParent_);
    initWallViews();
    groundGroup_ = ORGroundGroup::create();
    sceneParent_->addChild(groundGroup_, kGroundZ);
    obstacleGroup_ = ORObstacleGroup::create(groundGroup_);
    sceneParent_->addChild(obstacleGroup_, kObstacleZ);
    obstacleGroup_->initObstacleSprites();
    roleSprite_ = ORRoleSprite::create();
    sceneParent_->addChild(roleSprite_, kRunnerZ);
    addScoreNode();
    startGame();
    ORRoleSprite* runner = roleSprite_;
    // The callback calls the runner directly, without the tests in eventTouchBegan, and holds a
    // bare pointer, so it must not outlive the runner.
    addGuideLayer([runner] { runner->changeDirection(); }, true);
    return true;
}

OnRushGameLayerBase::~OnRushGameLayerBase() {
    if (instance == this) {
        instance = nullptr;  // nothing may reach a layer that has gone
    }
}

void OnRushGameLayerBase::initWallViews() {
    // The clouds behind the run; the wall of upright lines is left out.
    GLGameView* view = GLGameView::create();
    view->addCloud();
    sceneParent_->addChild(view);
}

void OnRushGameLayerBase::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
}

void OnRushGameLayerBase::stopGame() {
    GameLayerBase::stopGame();
    unscheduleUpdate();
}

void OnRushGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleUpdate();
}

void OnRushGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    // The obstacles come first because relive places the runner by the next one. update(0) then
    // brings the camera to the new place before the next frame; it works only after relive has
    // cleared the dead flag.
    obstacleGroup_->refreshForRoleRelive();
    roleSprite_->relive();
    update(0);
    scheduleUpdate();
}

void OnRushGameLayerBase::update(float dt) {
    if (roleSprite_->getDead()) {
        return;
    }
    sceneParent_->update(dt);
    groundGroup_->update(dt);
    obstacleGroup_->update(dt);
    roleSprite_->updateCheck(dt);
}

bool OnRushGameLayerBase::eventTouchBegan(engine::Touch&) {
    // A runner that is falling but not yet dead can't turn either.
    if (roleSprite_->getDead() || roleSprite_->getDropping() || getGameStop()) {
        return false;
    }
    roleSprite_->changeDirection();
    return true;
}

void OnRushGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (roleSprite_->getDead()) {
        return;
    }
    if (self->tag() == kCoinTag) {
        // The tag is only a number, so the cast confirms the class before use.
        if (auto* coin = dynamic_cast<GLCoinSprite*>(self)) {
            coin->activate();
        }
    } else if (self->tag() == ORObstaclePhysicsSprite::kPartTag) {
        if (auto* part = dynamic_cast<ORObstaclePhysicsSprite*>(self)) {
            part->collisionActivate(other);
        }
    }
}
