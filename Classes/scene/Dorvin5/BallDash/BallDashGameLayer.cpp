/*
 * Builds the scene, turns touches into jumps and ends the round on a hazard contact. The ground,
 * hero and tower are children of the scrolling world, so moving that one node moves them all. The
 * static instance pointer is how the scrolling world finds the hero.
 */
#include "Classes/scene/Dorvin5/BallDash/BallDashGameLayer.h"

#include <cmath>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleGroup.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleSprite.h"
#include "Classes/scene/Dorvin5/BallDash/BDRoleSprite.h"
#include "Classes/scene/Dorvin5/BallDash/BDScrollView.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"

BallDashGameLayer* BallDashGameLayer::instance = nullptr;

BallDashGameLayer::~BallDashGameLayer() {
    // A newer layer may already have put itself here, so only this layer's own pointer is cleared.
    if (instance == this) {
        instance = nullptr;
    }
}

bool BallDashGameLayer::init() {
    instance = this;
    GameLayerBase::init(true);
    // The scrolling world comes first because the next three steps add children to it; startGame
    // comes last because update uses all the parts and the score node.
    initScrollView();
    initGround();
    initRoleSprite();
    initObstacleGroup();
    addScoreNode();
    startGame();
    return true;
}

void BallDashGameLayer::initScrollView() {
    scrollView_ = BDScrollView::create();
    addChild(scrollView_);
}

void BallDashGameLayer::initGround() {
    scrollView_->addChild(GLGround::createStaticGround(kGroundHeight, GroundType::Grass));
}

void BallDashGameLayer::initRoleSprite() {
    role_ = BDRoleSprite::create();
    scrollView_->addChild(role_);
}

void BallDashGameLayer::initObstacleGroup() {
    obstacleGroup_ = BDObstacleGroup::create();
    scrollView_->addChild(obstacleGroup_);
}

void BallDashGameLayer::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
}

void BallDashGameLayer::stopGame() {
    GameLayerBase::stopGame();
    unscheduleUpdate();
}

void BallDashGameLayer::update(float dt) {
    // The floor check goes first, so that the view and the score use the corrected height of a
    // hero that has just landed.
    role_->updateCheck(dt);
    scrollView_->updateCheck(dt);
    obstacleGroup_->updateCheck(dt);
    // The cast cuts off the fraction: a height of 250 gives 2. Only a greater value is written, so
    // a fall does not lower the score.
    const int height = int(role_->getJumpingHeight() / kScoreStep);
    if (getScoreNode()->getCurrentScore() < height) {
        getScoreNode()->setScore(height);
    }
}

bool BallDashGameLayer::onLeftHalf(const engine::Touch& touch) const {
    return touch.location.x < engine::director().visibleSize().width / 2;
}

bool BallDashGameLayer::eventTouchBegan(engine::Touch& touch) {
    if (role_->getDead()) {
        return false;
    }
    role_->jump(onLeftHalf(touch), true);
    return true;
}

void BallDashGameLayer::eventTouchMoved(engine::Touch&) {}

void BallDashGameLayer::eventTouchEnded(engine::Touch& touch) {
    role_->jump(onLeftHalf(touch), false);
}

void BallDashGameLayer::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (role_->getDead() || self != role_ || !other || other->tag() != kHazardTag) {
        return;
    }
    stopGame();
    const engine::Vec2 from = role_->getWorldPosition();
    const engine::Vec2 to = other->worldPosition();
    if (auto* ball = dynamic_cast<BDObstacleSprite*>(other)) {
        // The angle points from the hero to the ball, so the ball flies away from the hero: one
        // straight above gets a quarter turn and goes up. Hazards of other classes end the round
        // without being knocked.
        ball->crash(std::atan2(to.y - from.y, to.x - from.x));
    }
    role_->crash();
    gameOver(kGameOverDelay);
}
