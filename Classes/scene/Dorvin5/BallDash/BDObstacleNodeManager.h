// Chooses the kind of each new BallDash pattern from a weighted table; an entry may wait for
// a least place in the tower. The table holds one entry, so every pattern is the first kind.
#pragma once

#include <vector>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleNode.h"

struct BDObstacleInfo {
    BDObstacleType type;
    int weight;
    int minIndex;  // the least place in the tower at which the kind may come
};

class BDObstacleNodeManager {
public:
    static BDObstacleNodeManager* getInstance();

    /// A new pattern for the index-th place; the first place always takes the first kind.
    BDObstacleNode* createRand(int index);
    BDObstacleNode* create(BDObstacleType type);
    const BDObstacleInfo& getRandInfoByWeight();

    const std::vector<BDObstacleInfo>& getInfos() const { return infos_; }
    int getTotalWeight() const { return totalWeight_; }

private:
    BDObstacleNodeManager();

    std::vector<BDObstacleInfo> infos_;
    int totalWeight_ = 0;
};
