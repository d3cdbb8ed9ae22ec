// Deals the FlyUp obstacle kinds: each run of 15 begins with the sliding pair, then the three
// windmill and scissors kinds in a fresh order, then the other eleven in a fresh order.
#pragma once

#include <vector>

#include "Classes/scene/FlyUp/FUObstacleNode.h"

struct FUObstacleInfo {
    FUObstacleType type;
    int weight;
    int spare;
};

class FUObstacleNodeManager {
public:
    static FUObstacleNodeManager* getInstance();

    /// The obstacle for the column's counter; a new run of 15 is shuffled first.
    FUObstacleNode* createRand(int counter);
    void refreshData();
    FUObstacleNode* create(FUObstacleType type) { return FUObstacleNode::create(type); }
    /// A kind drawn by weight.
    FUObstacleType getRandTypeByWeight();

    const std::vector<FUObstacleInfo>& getInfos() const { return infos_; }
    FUObstacleType getLastType() const { return lastType_; }

private:
    FUObstacleNodeManager();

    std::vector<FUObstacleInfo> infos_;
    int weightSum_ = 0;
    FUObstacleType lastType_ = FUObstacleType::Normal;
};
