// The tower of BallDash patterns: each placed above the space the one before it fills, and a
// new one added at the top whenever the oldest watched one is a screen height below the
// bottom. None is ever removed.
#pragma once

#include "engine/scene/Node.h"

class BDObstacleNode;

class BDObstacleGroup : public engine::Node {
public:
    static constexpr int kStartCount = 10;

    static BDObstacleGroup* create() { return engine::create<BDObstacleGroup>(); }
    bool init();

    void addNewObstacleNode();
    /// At most one new pattern a frame.
    void updateCheck(float dt);

    BDObstacleNode* getLastNode() const { return lastNode; }
    int getCheckIndex() const { return checkIndex; }
    int getNodeCount() const { return nodeCount; }

private:
    BDObstacleNode* lastNode = nullptr;  // a child
    int checkIndex = 0;
    int nodeCount = 0;
};
