#include "Classes/scene/SwingMan/SMObstacleGroup.h"

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMObstacleNodeManager.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "engine/core/Director.h"

bool SMObstacleGroup::init() {
    counter_ = 0;
    for (int i = 0; i < kAlive; ++i) {
        addNewObstacle();
    }
    target_ = getObstacle(0);
    return true;
}

SMObstacleNode* SMObstacleGroup::getObstacle(size_t i) const {
    return i < children().size() ? static_cast<SMObstacleNode*>(children()[i]) : nullptr;
}

// The first obstacle is always the pendulums; the dealt ones follow.
void SMObstacleGroup::addNewObstacle() {
    SMObstacleNode* node = counter_ == 0 ? SMObstacleNode::create(SMObstacleType::Zhongbai)
                                         : SMObstacleNodeManager::getInstance()->createRand(counter_ - 1);
    if (!node) {
        return;
    }
    addChild(node);
    node->setPosition(0, float(counter_) * kSpacing + kSpacing);
    node->initType(counter_);
    ++counter_;
}

void SMObstacleGroup::update(float) {
    checkObstacles();
    SMObstacleNode* first = getObstacle(0);
    if (first && first->getWorldPosition().y <= -engine::director().visibleSize().height / 2) {
        first->removeFromParent();
        addNewObstacle();
    }
}

void SMObstacleGroup::checkObstacles() {
    SwingManGameLayerBase* layer = SwingManGameLayerBase::instance;
    for (size_t i = 0; i + 1 < children().size(); ++i) {
        SMObstacleNode* node = getObstacle(i);
        if (node->getPassed() || !node->checkPassed()) {
            continue;
        }
        if (layer && layer->getScoreNode()) {
            layer->getScoreNode()->addScore(1, true);
        }
        target_ = getObstacle(i + 1);
    }
}
