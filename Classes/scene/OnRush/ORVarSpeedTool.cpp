/*
 * Moves a speed action's factor to a target in equal steps, one per frame. Both start methods end
 * in startRamp, which drops a ramp still running and sets out from the factor reached, so a change
 * midway makes no jump. Disabling bars new ramps but leaves a running one to stopChangeSpeed.
 */
#include "Classes/scene/OnRush/ORVarSpeedTool.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace {

constexpr float kRoundingSlack = 1e-5f;

}  // namespace

bool ORVarSpeedTool::init(engine::Node* target, engine::Speed* speed, float upDuration, float downDuration,
                          float downTarget, float upTarget) {
    target_ = target;
    speed_ = speed;
    upDuration_ = upDuration;
    downDuration_ = downDuration;
    downTarget_ = downTarget;
    upTarget_ = upTarget;
    return true;
}

void ORVarSpeedTool::setSpeed(float rate) {
    if (speed_) {
        speed_->setFactor(rate);
    }
}

void ORVarSpeedTool::startSpeedUpSpeed(float duration) {
    if (!enabled_) {
        return;
    }
    if (duration != 0) {
        upDuration_ = duration;
    }
    startRamp(upDuration_, upTarget_);
}

void ORVarSpeedTool::startSlowdownSpeed(float duration) {
    if (!enabled_) {
        return;
    }
    if (duration != 0) {
        // A duration other than 0 replaces the stored one for later calls too.
        downDuration_ = duration;
    }
    startRamp(downDuration_, downTarget_);
}

void ORVarSpeedTool::startRamp(float duration, float target) {
    stopChangeSpeed();
    // Whole frames, counted so that 0.5 s is 30 frames and not 29 by rounding.
    int frames = std::max(1, int(duration / engine::kFrameTime + 1e-3f));
    rampTarget_ = target;
    // From 0.4 to 1 in 2 seconds is 120 frames with steps of 0.005. The minimum of one frame keeps
    // this from dividing by zero.
    step_ = (target - (speed_ ? speed_->factor() : 0)) / float(frames);
    schedule(&ORVarSpeedTool::rampStep, engine::kFrameTime);
}

void ORVarSpeedTool::rampStep(float) {
    float next = (speed_ ? speed_->factor() : 0) + step_;
    // The steps add up with rounding: the last one may fall short by a hair.
    bool done = step_ > 0 ? next >= rampTarget_ - kRoundingSlack : next <= rampTarget_ + kRoundingSlack;
    if (done) {
        stopChangeSpeed();
        // Sets the exact target, so rounding is not carried into the next ramp.
        setSpeed(rampTarget_);
    } else {
        setSpeed(next);
    }
}

void ORVarSpeedTool::stopChangeSpeed() {
    unscheduleAllCallbacks();
}

bool ORVarSpeedTool::isRamping() const {
    return isScheduled(&ORVarSpeedTool::rampStep);
}
