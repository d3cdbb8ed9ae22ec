// The FlyUp column: five obstacles 1800 apart, from height 1600 up. Each one passed scores;
// the lowest one leaves once it is half a window below the screen, and a new one goes on top.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class FUObstacleNode;

class FUObstacleGroup : public GLNode {
public:
    static FUObstacleGroup* create() { return engine::create<FUObstacleGroup>(); }
    bool init();

    /// The next obstacle to pass.
    virtual FUObstacleNode* getTargetObstacleNode() const { return target_; }

    void addNewObstacle();
    void update(float dt) override;

    int getCounter() const { return counter_; }
    FUObstacleNode* getObstacle(size_t i) const;

    static constexpr int kAlive = 5;
    static constexpr float kSpacing = 1800;
    static constexpr float kFirstY = 1600;

private:
    void checkObstacles();

    int counter_ = 0;
    FUObstacleNode* target_ = nullptr;  // a child
};
