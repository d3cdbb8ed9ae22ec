/*
 * Connects touches, the hero, the scrolling node and the stage group into one round. Starting sets
 * all three moving; pausing stops the scroll and the stage checks. Continuing restarts only the
 * checks, and the world stands still until a touch starts the hero and the scroll again.
 */
#include "Classes/scene/Thief/ThiefGameLayer.h"

#include "Classes/scene/Thief/THRoleSprite.h"
#include "Classes/scene/Thief/THScrollNode.h"
#include "Classes/scene/Thief/THStageGroup.h"
#include "Classes/scene/Thief/THStageNode.h"
#include "engine/core/Director.h"

ThiefGameLayer* ThiefGameLayer::instance = nullptr;

namespace {

constexpr int kHeroZ = 1;

}  // namespace

ThiefGameLayer::~ThiefGameLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool ThiefGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    touchEnabled_ = true;
    scrollNode_ = THScrollNode::create();
    addChild(scrollNode_);
    roleSprite_ = THRoleSprite::create();
    // The hero is created first because the group takes its pointer, and is added to the layer
    // itself so that it does not scroll.
    stageGroup_ = THStageGroup::create(roleSprite_);
    scrollNode_->addChild(stageGroup_);
    // The first stage's gap is centred at half the window height, so this is its floor top.
    roleSprite_->setPositionWithBottomY(engine::director().visibleSize().height / 2 - THStageNode::kHalfGap);
    addChild(roleSprite_, kHeroZ);
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void ThiefGameLayer::startGame() {
    GameLayerBase::startGame();
    startRunning();
}

void ThiefGameLayer::startRunning() {
    roleSprite_->start();
    scrollNode_->startRun();
    stageGroup_->startRun();
}

void ThiefGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    scrollNode_->stopAllActions();
    stageGroup_->stopRun();
}

bool ThiefGameLayer::eventTouchBegan(engine::Touch&) {
    if (!touchEnabled_ || roleSprite_->getDead()) {
        return false;
    }
    // A standing hero uses the touch to start running; a running one jumps.
    if (roleSprite_->getStart()) {
        roleSprite_->jump(true);
        return true;
    }
    roleSprite_->start();
    scrollNode_->startRun();
    return true;
}

// The hero stands again in the middle of the stage it landed on last.
void ThiefGameLayer::continueGame() {
    GameLayerBase::continueGame();
    stageGroup_->startRun();
    THStageNode* stage = THStageNode::s_lastVisitedStageNode;
    if (!stage) {
        return;
    }
    roleSprite_->relive(stage->getCenterY() - THStageNode::kHalfGap);
    // Shifts the whole world by the stage's distance from the hero: a stage centre at -50 moves it
    // 250 to the right, to x 200.
    scrollNode_->setPositionX(scrollNode_->positionX() + THRoleSprite::kX - stage->getWorldX());
}
