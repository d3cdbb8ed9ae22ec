/*
 * Picks a pattern kind by weighted draw and builds it. The total weight is summed once, when the
 * shared instance is first used.
 */
#include "Classes/scene/Dorvin5/BallDash/BDObstacleNodeManager.h"

#include <cstdlib>

#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

BDObstacleNodeManager* BDObstacleNodeManager::getInstance() {
    return singleton::firstUse<BDObstacleNodeManager>([] { return new BDObstacleNodeManager(); });
}

BDObstacleNodeManager::BDObstacleNodeManager() : infos_{{BDObstacleType::OneTriangle, 10, 0}} {
    for (const BDObstacleInfo& info : infos_) {
        totalWeight_ += info.weight;
    }
}

BDObstacleNode* BDObstacleNodeManager::createRand(int index) {
    if (index <= 0) {
        return create(BDObstacleType::OneTriangle);
    }
    const BDObstacleInfo* info = &getRandInfoByWeight();
    // Draws again until an entry's least place is reached, so some entry must have a minIndex no
    // greater than index, or the loop would not end.
    while (info->minIndex > index) {
        info = &getRandInfoByWeight();
    }
    return create(info->type);
}

BDObstacleNode* BDObstacleNodeManager::create(BDObstacleType type) {
    return BDObstacleNode::create(type);
}

const BDObstacleInfo& BDObstacleNodeManager::getRandInfoByWeight() {
    // With the single weight of 10 the draw is 0 to 9, and the first running sum, 10, already
    // exceeds it.
    const long draw = lrand48() % totalWeight_;
    long running = 0;
    for (const BDObstacleInfo& info : infos_) {
        running += info.weight;
        if (running > draw) {
            return info;
        }
    }
    engine::check(false, "getRandInfoByWeight");
    return infos_.front();
}
