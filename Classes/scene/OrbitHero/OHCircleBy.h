// One lap of a spiral round a centre: the target turns by a whole lap at a speed that may
// change steadily, while its radius shrinks by the lap's loss. Repeated, the laps follow one
// another without a jump; each start takes the loss off the lap's start radius, and once that
// reaches the end radius the end callback runs instead of another lap.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class OHCircleBy : public engine::IntervalAction {
public:
    /// `angle` in radians; speeds in units per second along the start radius; `direction` -1
    /// turns clockwise.
    static OHCircleBy* create(engine::Vec2 centre, float radius, float direction, float angle,
                              float startSpeed, float endSpeed, float lossPerLap);
    bool init(engine::Vec2 centre, float radius, float direction, float angle, float startSpeed,
              float endSpeed, float lossPerLap);

    void start(engine::Node* target) override;
    void update(float t) override;

    /// Moves the target out by `amount` at once, for the rest of the spiral.
    void addRadius(float amount) { lapStartRadius_ += amount; }
    /// The callback runs at the start of the lap that would begin within 5 of `endRadius`.
    void setEndFuncAndRadius(std::function<void()> end, float endRadius);
    float getStartRadius() const { return lapStartRadius_; }
    float getCurrentRadius() const { return radius_; }
    bool isFinished() const { return finished_; }

    /// How close to the end radius a lap may not begin.
    static constexpr float kEndMargin = 5;

private:
    engine::Vec2 centre_;
    float radius_ = 0;
    float lapStartRadius_ = 0;
    float angle_ = 0;
    float direction_ = -1;
    float startAngle_ = 0;
    float startSpeed_ = 0, acceleration_ = 0;  // radians
    float lossPerLap_ = 0;
    float endRadius_ = 0;
    std::function<void()> end_;
    bool finished_ = false;
};
