#include "Classes/scene/FlyUp/FUObstacleGroup.h"

#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/FlyUp/FUObstacleNodeManager.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"

bool FUObstacleGroup::init() {
    counter_ = 0;
    for (int i = 0; i < kAlive; ++i) {
        addNewObstacle();
    }
    target_ = getObstacle(0);
    return true;
}

FUObstacleNode* FUObstacleGroup::getObstacle(size_t i) const {
    return i < children().size() ? static_cast<FUObstacleNode*>(children()[i]) : nullptr;
}

void FUObstacleGroup::addNewObstacle() {
    FUObstacleNode* node = FUObstacleNodeManager::getInstance()->createRand(counter_);
    if (!node) {
        return;
    }
    addChild(node);
    node->setPosition(0, float(counter_) * kSpacing + kFirstY);
    node->initType(counter_);
    ++counter_;
}

void FUObstacleGroup::update(float) {
    checkObstacles();
    FUObstacleNode* first = getObstacle(0);
    if (first && first->getWorldPosition().y <= -engine::director().visibleSize().height / 2) {
        first->removeFromParent();
        addNewObstacle();
    }
}

void FUObstacleGroup::checkObstacles() {
    FlyUpGameLayerBase* layer = FlyUpGameLayerBase::instance;
    for (size_t i = 0; i + 1 < children().size(); ++i) {
        FUObstacleNode* node = getObstacle(i);
        if (node->getPassed() || !node->checkPassed()) {
            continue;
        }
        if (layer && layer->getScoreNode()) {
            layer->getScoreNode()->addScore(1, true);
        }
        target_ = getObstacle(i + 1);
    }
}
