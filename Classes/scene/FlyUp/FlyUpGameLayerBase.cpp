#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"

#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FUObstacleGroup.h"
#include "Classes/scene/FlyUp/FUScrollNode.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "engine/core/Director.h"

FlyUpGameLayerBase* FlyUpGameLayerBase::instance = nullptr;

FlyUpGameLayerBase::~FlyUpGameLayerBase() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool FlyUpGameLayerBase::init() {
    GameLayerBase::init(true);
    instance = this;
    initScrollNode();
    initObstacleGroup();
    initLeadSprite();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, false);
    return true;
}

void FlyUpGameLayerBase::initScrollNode() {
    scrollNode_ = FUScrollNode::create();
    addChild(scrollNode_);
    GLGameView* view = GLGameView::create();
    view->addVerticalCloud();
    scrollNode_->addChild(view);
}

void FlyUpGameLayerBase::initObstacleGroup() {
    obstacleGroup_ = FUObstacleGroup::create();
    scrollNode_->addChild(obstacleGroup_);
}

void FlyUpGameLayerBase::initLeadSprite() {
    leadSprite_ = FULeadSprite::create();
    scrollNode_->addChild(leadSprite_, kHeroZ);
}

void FlyUpGameLayerBase::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
}

void FlyUpGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleUpdate();
}

void FlyUpGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    leadSprite_->relive();
    scheduleUpdate();
}

void FlyUpGameLayerBase::update(float dt) {
    scrollNode_->update(dt);
    obstacleGroup_->update(dt);
    leadSprite_->update(dt);
}

// No check of the start: on a replay the hero hangs where it began until the first tap.
bool FlyUpGameLayerBase::eventTouchBegan(engine::Touch& touch) {
    if (leadSprite_->getDead()) {
        return false;
    }
    leadSprite_->jump(touch.location.x < engine::director().visibleSize().width / 2);
    return true;
}

void FlyUpGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (self->tag() == kHeroTag && other->tag() == kHazardTag) {
        leadSprite_->dead(true);
    }
}
