// The weighted choice of the MrJump obstacle kinds: thorns from the first obstacle, hoops
// from the third, darts from the eighth, 6 : 3 : 3.
#pragma once

#include <vector>

#include "Classes/scene/MrJump/MJObstableNode.h"

struct MJObstacleInfo {
    MJObstacleType type;
    int weight;
    int firstIndex;  // the first obstacle number at which the kind may come
};

class MJObstacleNodeManager {
public:
    static MJObstacleNodeManager* getInstance();

    /// A new obstacle for the obstacle numbered `index`.
    MJObstableNode* createRand(int index);
    const MJObstacleInfo& getRandInfoByWeight() const;
    int getTotalWeight() const { return totalWeight_; }

private:
    MJObstacleNodeManager();

    std::vector<MJObstacleInfo> infos_;
    int totalWeight_ = 0;
};
