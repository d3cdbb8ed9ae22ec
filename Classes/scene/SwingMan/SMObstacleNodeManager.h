// Deals the SwingMan obstacle kinds from a weighted list that holds the pendulums alone.
#pragma once

#include <vector>

#include "Classes/scene/SwingMan/SMObstacleNode.h"

class SMObstacleNodeManager {
public:
    struct Entry {
        int type;
        int weight;
        int spare;
    };

    static SMObstacleNodeManager* getInstance();

    /// The obstacle for draw `n`; a new round of the list is shuffled first.
    SMObstacleNode* createRand(int n);
    /// Swaps each entry, from the second on, with one at or before it.
    void refreshData();
    SMObstacleNode* create(SMObstacleType type) { return SMObstacleNode::create(type); }
    /// A kind drawn by weight.
    SMObstacleType getRandTypeByWeight();

    const std::vector<Entry>& getEntries() const { return entries_; }
    SMObstacleType getLastType() const { return lastType_; }

private:
    SMObstacleNodeManager();

    std::vector<Entry> entries_;
    int weightSum_ = 0;
    SMObstacleType lastType_ = SMObstacleType::Zhongbai;
};
