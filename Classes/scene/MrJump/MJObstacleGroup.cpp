/*
 * Keeps a fixed number of obstacles in a queue formed by the node's children, oldest first. init
 * fills it, and each updateCheck may drop the front one, append a replacement behind last_ and
 * show those that have come near.
 */
#include "Classes/scene/MrJump/MJObstacleGroup.h"

#include <cstdlib>

#include "Classes/scene/MrJump/MJObstableNode.h"
#include "Classes/scene/MrJump/MJObstacleNodeManager.h"
#include "engine/core/Director.h"

namespace {

float windowWidth() {
    return engine::director().visibleSize().width;
}

float worldX(const engine::Node* node) {
    // The node must have a parent, which holds for the group's children.
    return node->parent()->convertToWorld(node->position()).x;
}

}  // namespace

bool MJObstacleGroup::init() {
    count_ = 0;
    last_ = nullptr;
    for (int i = 0; i < kAhead; ++i) {
        generateNewObstacle();
    }
    return true;
}

void MJObstacleGroup::generateNewObstacle() {
    MJObstableNode* node = MJObstacleNodeManager::getInstance()->createRand(count_);
    addChild(node);
    // The content must be built before the position is worked out, because it sets the length and
    // the run-up read below.
    node->generateObstalces(count_);
    float x = windowWidth() + kFirstLead;
    if (last_) {
        // Between 400 and 450, as lrand48 stays below 2147483648. A last obstacle at 1380 with
        // length 600, a gap of 420 and a run-up of 240 put the new one at 2640.
        float gap = 400 + 50 * float(double(lrand48()) / 2147483648.0);
        x = last_->positionX() + last_->getObstacleLength() + gap + node->getNeedReadyLength();
    }
    node->setPosition(x, MJObstableNode::kGroundY);
    ++count_;
    last_ = node;
}

MJObstableNode* MJObstacleGroup::getFirstObstacle() const {
    return children().empty() ? nullptr : static_cast<MJObstableNode*>(children().front());
}

void MJObstacleGroup::updateCheck() {
    MJObstableNode* first = getFirstObstacle();
    // The origin is the obstacle's left end, so its length is added: at -700 with length 600 it
    // ends at -100 and is gone.
    if (first && worldX(first) + first->getObstacleLength() < 0) {
        first->removeFromParent();
        // The removed node is the oldest of five and so never last_, which is still needed to
        // place the new one.
        generateNewObstacle();
    }
    // Runs after the replacement, so that the list of children does not change during the loop.
    for (engine::Node* child : children()) {
        if (worldX(child) <= windowWidth() + kFirstLead) {
            child->setVisible(true);
        }
    }
}
