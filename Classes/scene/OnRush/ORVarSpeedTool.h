// Eases the play rate of a hero's running animation towards a faster or a slower rate,
// frame by frame, so that the legs speed up and slow down with the hero. It is a child of the
// sprite that runs the speed action, so that its timer runs with it.
#pragma once

#include "engine/actions/Flow.h"
#include "engine/scene/Node.h"

class ORVarSpeedTool : public engine::Node {
public:
    static ORVarSpeedTool* create(engine::Node* target, engine::Speed* speed, float upDuration,
                                  float downDuration, float downTarget, float upTarget) {
        return engine::create<ORVarSpeedTool>(target, speed, upDuration, downDuration, downTarget, upTarget);
    }
    bool init(engine::Node* target, engine::Speed* speed, float upDuration, float downDuration,
              float downTarget, float upTarget);

    virtual engine::Speed* getSpeed() const { return speed_; }
    virtual bool getEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Sets the rate at once.
    void setSpeed(float rate);
    /// Ramps to the up target; a duration of 0 keeps the stored one.
    void startSpeedUpSpeed(float duration);
    /// Ramps to the down target; a duration of 0 keeps the stored one.
    void startSlowdownSpeed(float duration);
    void stopChangeSpeed();

    engine::Node* getTarget() const { return target_; }
    bool isRamping() const;

private:
    void startRamp(float duration, float target);
    void rampStep(float dt);

    engine::Node* target_ = nullptr;  // the parent
    engine::Ref<engine::Speed> speed_;
    float upDuration_ = 0, downDuration_ = 0;
    float downTarget_ = 0, upTarget_ = 0;
    bool enabled_ = true;
    float step_ = 0, rampTarget_ = 0;
};
