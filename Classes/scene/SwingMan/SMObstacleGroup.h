// The SwingMan column: five obstacles 1800 apart, from height 1800 up. Each one passed
// scores; the lowest one leaves once it is half a window below the screen, and a new one goes
// on top.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class SMObstacleNode;

class SMObstacleGroup : public GLNode {
public:
    static SMObstacleGroup* create() { return engine::create<SMObstacleGroup>(); }
    bool init();

    /// The next obstacle to pass.
    virtual SMObstacleNode* getTargetObstacleNode() const { return target_; }

    void addNewObstacle();
    void update(float dt) override;

    int getCounter() const { return counter_; }
    SMObstacleNode* getObstacle(size_t i) const;

    static constexpr int kAlive = 5;
    static constexpr float kSpacing = 1800;

private:
    void checkObstacles();

    int counter_ = 0;
    SMObstacleNode* target_ = nullptr;  // a child
};
