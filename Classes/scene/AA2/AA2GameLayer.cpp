/*
 * Ties the disc, the queue and the level counter into one game. A tap sends the head of the queue
 * flying, and busyCount refuses further taps until the movement it started is over.
 */
#include "Classes/scene/AA2/AA2GameLayer.h"

#include "Classes/scene/AA2/AA2CircleNode.h"
#include "Classes/scene/AA2/AA2Manager.h"
#include "Classes/scene/AA2/AA2RoleGroup.h"

using namespace engine;

AA2GameLayer* AA2GameLayer::instance = nullptr;

bool AA2GameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    busyCount = 0;
    AA2Manager::getInstance()->refresh();
    initGameObjects();
    addScoreNode();
    startNewTurn();
    addGuideLayer([] {}, true);
    return true;
}

void AA2GameLayer::initGameObjects() {
    circle_ = AA2CircleNode::create();
    addChild(circle_);
    group_ = AA2RoleGroup::create();
    addChild(group_);
}

bool AA2GameLayer::eventTouchBegan(Touch&) {
    if (busyCount > 0) {
        return false;
    }
    // Released when the next head has moved up, or reset by startNewTurn after the last throw.
    ++busyCount;
    group_->flyFirstRole();
    return true;
}

void AA2GameLayer::startNewTurn() {
    // Cleared first, because the animated starts below add their own counts.
    busyCount = 0;
    bool animated = AA2Manager::getInstance()->getLevel() > 0;
    circle_->startNewTurn(animated);
    group_->startNewTurn(animated);
}

void AA2GameLayer::endCurTurn() {
    circle_->endCurTurn();
    // The disc starts the next turn only after its slide, so the counter has already moved on by
    // then.
    AA2Manager::getInstance()->gotoNextGK();
}

void AA2GameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    circle_->stopRotation();
    busyCount = 1;
}

void AA2GameLayer::continueGame() {
    GameLayerBase::continueGame();
    busyCount = 0;
    // Disc and queue are rebuilt from the unchanged level, so it starts again with a full queue.
    circle_->removeFromParent();
    group_->removeFromParent();
    initGameObjects();
    startNewTurn();
}
