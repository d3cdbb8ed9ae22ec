// An energy dot of TwoRings: taken by the hero, it flies to the score and adds the turn's
// number; the rarer power dot powers the hero up instead.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class TREnergyDot : public GLSPrite {
public:
    static TREnergyDot* create(bool power) { return engine::create<TREnergyDot>(power); }
    bool init(bool power);

    static constexpr int kTag = 4;
    static constexpr int kPowerTag = 5;
    static constexpr float kWidth = 50;
    static constexpr float kFlyTime = 0.75f;
    static constexpr float kCurveOffset = 200;

    virtual bool getMoving() const { return moving_; }
    virtual void setMoving(bool moving) { moving_ = moving; }
    virtual bool getFlyingAway() const { return flyingAway_; }
    virtual void setFlyingAway(bool flying) { flyingAway_ = flying; }
    virtual bool getPower() const { return power_; }

    void activate();

private:
    bool moving_ = false;
    bool flyingAway_ = false;
    bool power_ = false;
};
