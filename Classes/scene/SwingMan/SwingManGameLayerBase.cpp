#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"

#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SMObstacleGroup.h"
#include "Classes/scene/SwingMan/SMScrollNode.h"
#include "engine/core/Director.h"

SwingManGameLayerBase* SwingManGameLayerBase::instance = nullptr;

SwingManGameLayerBase::~SwingManGameLayerBase() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool SwingManGameLayerBase::init() {
    GameLayerBase::init(true);
    instance = this;
    initScrollNode();
    initObstacleGroup();
    initLeadSprite();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, false);
    return true;
}

void SwingManGameLayerBase::initScrollNode() {
    scrollNode_ = SMScrollNode::create();
    addChild(scrollNode_);
    GLGameView* view = GLGameView::create();
    view->addVerticalCloud();
    scrollNode_->addChild(view);
}

void SwingManGameLayerBase::initObstacleGroup() {
    obstacleGroup_ = SMObstacleGroup::create();
    scrollNode_->addChild(obstacleGroup_);
}

void SwingManGameLayerBase::initLeadSprite() {
    leadSprite_ = SMLeadSprite::create();
    scrollNode_->addChild(leadSprite_, kHeroZ);
}

void SwingManGameLayerBase::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
}

void SwingManGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleUpdate();
}

void SwingManGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    leadSprite_->relive();
    scheduleUpdate();
}

void SwingManGameLayerBase::update(float dt) {
    scrollNode_->update(dt);
    obstacleGroup_->update(dt);
    leadSprite_->update(dt);
}

// The first tap sends the hero towards the touched side; every later one reverses it.
bool SwingManGameLayerBase::eventTouchBegan(engine::Touch& touch) {
    if (leadSprite_->getDead()) {
        return false;
    }
    if (leadSprite_->getStartJump()) {
        leadSprite_->jump(!leadSprite_->getLeft());
    } else {
        leadSprite_->jump(touch.location.x < engine::director().visibleSize().width / 2);
    }
    return true;
}

void SwingManGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (self->tag() == kHeroTag && other->tag() == kHazardTag) {
        leadSprite_->dead(true);
    }
}
