/*
 * Deals out obstacle kinds by weighted draw: the constructor fills a table and sums its weights,
 * and createRand draws from it until the kind suits the obstacle number.
 */
#include "Classes/scene/MrJump/MJObstacleNodeManager.h"

#include <cstdlib>

#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

MJObstacleNodeManager* MJObstacleNodeManager::getInstance() {
    return singleton::firstUse<MJObstacleNodeManager>([] { return new MJObstacleNodeManager(); });
}

MJObstacleNodeManager::MJObstacleNodeManager()
    : infos_{{MJObstacleType::Thorn, 6, 0}, {MJObstacleType::Hoop, 3, 2}, {MJObstacleType::Darts, 3, 7}} {
    for (const MJObstacleInfo& info : infos_) {
        totalWeight_ += info.weight;
    }
}

const MJObstacleInfo& MJObstacleNodeManager::getRandInfoByWeight() const {
    long pick = lrand48() % totalWeight_;
    int sum = 0;
    for (const MJObstacleInfo& info : infos_) {
        sum += info.weight;
        // With a total of 12, picks 0 to 5 give thorns, 6 to 8 hoops and 9 to 11 darts.
        if (sum > pick) {
            return info;
        }
    }
    engine::check(false, "getRandInfoByWeight");
    return infos_.front();
}

MJObstableNode* MJObstacleNodeManager::createRand(int index) {
    const MJObstacleInfo* info = &getRandInfoByWeight();
    // Redrawing keeps the ratio of the kinds already open: at index 3 thorns and hoops come 2 : 1.
    while (info->firstIndex > index) {
        info = &getRandInfoByWeight();
    }
    return MJObstableNode::createWithType(info->type);
}
