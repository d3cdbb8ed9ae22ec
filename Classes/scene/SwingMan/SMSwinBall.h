// The SwingMan pendulum: the FlyUp rod and ball, whose propeller turn takes 2 s.
#pragma once

#include "Classes/scene/FlyUp/FUSwinBall.h"

class SMSwinBall : public FUSwinBall {
public:
    static SMSwinBall* create() { return engine::create<SMSwinBall>(); }

    /// Turns from `startRotation` by a full turn every 2 s, for ever.
    void runCircleAction(float startRotation, bool clockwise) {
        runTurning(startRotation, clockwise, kTurnTime);
    }

    static constexpr float kTurnTime = 2;
};
