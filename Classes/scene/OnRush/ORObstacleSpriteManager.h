// The rotation of the OnRush obstacles: cycles of eleven kinds, the five swinging, turning
// and falling ones first in a new order, then the other six in a new order.
#pragma once

#include <vector>

#include "Classes/scene/OnRush/ORObstacleSprite.h"

/// One entry of the rotation; only the type is used to choose.
struct ORObstacleInfo {
    ORObstacleType type;
    int weight;
    int extra;
};

class ORObstacleSpriteManager {
public:
    /// The pool kind of the obstacles: the game's type.
    static constexpr int kPoolKind = 11;
    static constexpr int kFirstGroup = 5;

    static ORObstacleSpriteManager* getInstance();

    /// The obstacle for the n-th place; a new cycle starts at every eleventh.
    ORObstacleSprite* createRand(int n);
    /// A new obstacle of that kind; null, with an assertion line, for a type without one.
    ORObstacleSprite* create(ORObstacleType type);
    /// Shuffles the first five entries among themselves and the last six among themselves.
    void refreshData();
    ORObstacleType getRandTypeByWeight();
    ORObstacleSprite* createFromCache(ORObstacleType type);

    const std::vector<ORObstacleInfo>& getEntries() const { return entries_; }
    ORObstacleType getLastType() const { return lastType_; }

private:
    ORObstacleSpriteManager();

    std::vector<ORObstacleInfo> entries_;
    int totalWeight_ = 0;
    ORObstacleType lastType_ = ORObstacleType::SwingBall;
};
