// A car crossing one lane of CrossRoad: drawn facing right, sized and timed at random when
// its road is made, then driving from one edge of the screen to the other for ever, always
// the same way. Its box body kills the hero's car.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class CR2CarSprite : public GLRoleSprite {
public:
    static constexpr int kCarTag = 3;
    static constexpr float kBodyFactorY = 0.75f;
    static constexpr float kGlobalZ = 20;
    /// The height is kMinHeight plus up to kHeightRange.
    static constexpr float kMinHeight = 100, kHeightRange = 75;
    /// Units per second at a canvas 1080 wide.
    static constexpr float kMinSpeed = 1.4f * 150, kMaxSpeed = 1.4f * 350;
    /// The scale of a car of a type other than 0.
    static constexpr float kTypedScale = 0.7f;

    static CR2CarSprite* create(int type = 0) { return engine::create<CR2CarSprite>(type); }
    bool init(int type);

    virtual int getType() const { return type_; }
    /// Sizes the car, draws its speed and direction, and starts it along the lane at `y`.
    void run(float y);

    float getSpeed() const { return speed_; }
    /// True when the car drives from right to left.
    bool getMirrored() const { return isFlippedX(); }

private:
    int type_ = 0;
    float speed_ = 0;
};
