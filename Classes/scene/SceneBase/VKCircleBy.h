// A turn on a fixed radius around a centre, from one speed along the circle to another at a
// steady angular acceleration, optionally turning the target to face along its way.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class VKCircleBy : public engine::IntervalAction {
public:
    enum Direction : int { Clockwise = -1, CounterClockwise = 1 };

    /// `angle` in radians; speeds in units per second along the circle; the facing is turned
    /// by `quarterTurns` quarter turns.
    static VKCircleBy* create(engine::Vec2 centre, float radius, int direction, float angle, float startSpeed,
                              float endSpeed, int quarterTurns);
    bool init(engine::Vec2 centre, float radius, int direction, float angle, float startSpeed, float endSpeed,
              int quarterTurns);

    void start(engine::Node* target) override;
    void update(float t) override;

    virtual bool getChangeRotation() const { return changeRotation; }
    virtual void setChangeRotation(bool on) { changeRotation = on; }

private:
    engine::Vec2 centre_;
    float radius_ = 0;
    int direction_ = CounterClockwise;
    float angle_ = 0;
    double acceleration_ = 0, startSpeed_ = 0;  // radians
    double startAngle_ = 0;
    int quarterTurns_ = 0;
    bool changeRotation = false;
};
