// Relay obstacle 1: a column of twenty bricks whose top part is lifted to leave one window
// 450 - u high. The window stands still in play; its stepping motion is kept for a timed
// variant that nothing starts.
#pragma once

#include "Classes/scene/Relay/RGBricksBaseNode.h"

class RGBricksNode : public RGBricksBaseNode {
public:
    static constexpr int kBricks = 20;
    static constexpr float kStepTime = 0.2f;
    static constexpr float kGoInterval = 2;

    static RGBricksNode* create() { return engine::create<RGBricksNode>(); }
    bool init();
    void resetStataus() override;

    /// Lifts the brick at the moving index by one window and lowers the index; the flag
    /// animates it.
    void goingUp(bool animated);
    /// Lowers the brick at the moving index by one window and raises the index.
    void goingDown(bool animated);
    void startGo();
    void stopGo();
    void updateGoing(float dt);

    int getMovingIndex() const { return movingIndex_; }
    bool getGoingDownward() const { return downward_; }
    float getStep() const { return step_; }

private:
    void initBricksOrder();
    void moveBrick(int index, float dy, bool animated);
    void playSound(int effect);
    void goingActionEnd() {}

    float step_ = 0;
    int movingIndex_ = kBricks - 1;
    bool downward_ = false;
};
