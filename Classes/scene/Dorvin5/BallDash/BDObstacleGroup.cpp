/*
 * Stacks patterns upwards, each placed from the position and active height of the last. The
 * per-frame check watches one pattern at a time, in the order they were added, and trades each one
 * that has sunk far enough for a new one on top.
 */
#include "Classes/scene/Dorvin5/BallDash/BDObstacleGroup.h"

#include <cstdlib>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleNode.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleNodeManager.h"
#include "engine/core/Director.h"

namespace {

constexpr float kFirstBelowTop = 200;
constexpr float kGap = 1100;
constexpr float kGapSpread = 150;

}  // namespace

bool BDObstacleGroup::init() {
    lastNode = nullptr;
    checkIndex = 0;
    nodeCount = 0;
    for (int i = 0; i < kStartCount; ++i) {
        addNewObstacleNode();
    }
    return true;
}

void BDObstacleGroup::addNewObstacleNode() {
    engine::Vec2 place{0, engine::director().visibleSize().height - kFirstBelowTop};
    if (lastNode) {
        const float spread = kGapSpread * float(lrand48()) / 2147483648.0f;
        // A last pattern with an active height of 600 puts the next one 1700 to 1850 above it.
        place = lastNode->position() + engine::Vec2{0, lastNode->getActiveHeight() + kGap + spread};
    }
    BDObstacleNode* pattern = BDObstacleNodeManager::getInstance()->createRand(nodeCount);
    ++nodeCount;
    pattern->setPosition(place);
    addChild(pattern);
    lastNode = pattern;
}

void BDObstacleGroup::updateCheck(float) {
    const auto& patterns = children();
    if (checkIndex >= int(patterns.size())) {
        return;
    }
    // The index matches the order of adding only as long as no child is removed.
    const engine::Node* watched = patterns[size_t(checkIndex)];
    // The position is converted to world coordinates because the pattern's own position does not
    // show how far its parents have moved.
    if (watched->convertToWorld({0, 0}).y <= -engine::director().visibleSize().height) {
        addNewObstacleNode();
        ++checkIndex;
    }
}
