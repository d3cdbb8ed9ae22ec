// The row of seven pipe pairs, 600 apart, each gap at a random height within reach of the
// one before; the oldest pair is placed again beyond the last once it has left the screen.
#pragma once

#include "engine/scene/Node.h"

class FBObstacleNode;

class FBObstacleGroup : public engine::Node {
public:
    static constexpr int kPairCount = 7;
    static constexpr float kSpacing = 600;
    static constexpr float kLowestGap = 725;
    static constexpr float kTopMargin = 325;  // from the window's top to the highest gap
    static constexpr float kLeastStep = 100, kMostStep = 600;
    static constexpr float kGoneX = -470;

    static FBObstacleGroup* create() { return engine::create<FBObstacleGroup>(); }
    bool init();

    /// The pair moves 600 beyond the last one placed, its gap within reach of the last gap.
    void resetObstacle(FBObstacleNode* pair);
    void updateCheck(float dt);
    /// The height of the middle of a gap for a draw r in [0, 1).
    static float gapHeight(double r);

    FBObstacleNode* getLastObstacle() const { return last_; }
    FBObstacleNode* getPair(int index) const;
    int getOldestIndex() const { return oldest_; }
    int getCount() const { return count_; }

private:
    FBObstacleNode* last_ = nullptr;  // one of the children
    int oldest_ = 0;
    int count_ = 0;
};
