// A lane's runner that can also slide: a short, low move under a floating box, taken only
// from the ground, with the jump lower and slower than the plain runner's.
#pragma once

#include "Classes/scene/OneJump/OJRunner.h"

class ND2Runner : public OJRunner {
public:
    static ND2Runner* createWithDirection(bool rightToLeft) { return engine::create<ND2Runner>(rightToLeft); }
    using OJRunner::init;

    bool initWithDirection(bool rightToLeft) override;
    virtual bool getRotating() const { return rotating_; }

    /// Slides for 0.85 s, 10 units lower and at 0.8 of the slide frame's size.
    void runRotate();
    bool isBusy() const { return jumping_; }

    float runSpeed() const override { return kRunSpeed; }
    float jumpHeight() const override { return kJumpHeight; }
    float jumpHalfTime() const override { return kJumpHalfTime; }
    float groundBelow() const override { return kGroundBelow; }

    static constexpr float kHeight = 100;
    static constexpr float kRunSpeed = 500;
    static constexpr float kJumpHeight = 195;
    static constexpr float kJumpHalfTime = 0.425f;
    static constexpr float kGroundBelow = 50;
    static constexpr float kSlideTime = 0.85f;
    static constexpr float kSlideDrop = 10;
    static constexpr float kSlideScale = 0.8f;
    static constexpr float kBodyFactorX = 0.6f, kBodyFactorY = 0.8f;

private:
    void slideEnded();

    bool rotating_ = false;
};
