// A rod with a heavy ball at its lower end that hangs from its pivot, the node's origin: a
// pendulum when it swings, a propeller when it spins. Rod and ball kill.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLSPrite;

class FUSwinBall : public GLNode {
public:
    static FUSwinBall* create() { return engine::create<FUSwinBall>(); }
    bool init();

    /// From the pivot to the ball's far edge, at the node's scale.
    float getLength() const;
    /// Turns from `startRotation` by a full turn every 1.4 s, for ever.
    void runCircleAction(float startRotation, bool clockwise) {
        runTurning(startRotation, clockwise, kTurnTime);
    }

    GLSPrite* getBall() const { return ball_; }

protected:
    void runTurning(float startRotation, bool clockwise, float turnTime);

    /// Where the pivot lies on the rod, from its bottom.
    static constexpr float kPivotAnchorY = 0.9301075f;
    static constexpr float kBallOverlap = 20;
    static constexpr float kTurnTime = 1.4f;

private:
    GLSPrite* ball_ = nullptr;  // a child
};
