// A straight move to a point that speeds up, slows down or keeps its speed, optionally from a
// given start speed, on one axis or both, with callbacks at its start and its end. It can be
// held still while its time runs on.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class VKMoveSpeedUp : public engine::IntervalAction {
public:
    enum class MoveType : int { SpeedUp = 0, SlowDown = 1, Uniform = 2 };
    /// The axes that the move covers.
    enum Axis : int { AxisX = 0, AxisY = 1, AxisBoth = 2 };
    static constexpr float kNoStartSpeed = -1;

    static VKMoveSpeedUp* create(float duration, engine::Vec2 end, MoveType type, std::function<void()> onEnd,
                                 std::function<void()> onStart, float startSpeed, int axis);
    bool init(float duration, engine::Vec2 end, MoveType type, std::function<void()> onEnd,
              std::function<void()> onStart, float startSpeed, int axis);
    /// Aims at another point over another duration; for use before the move starts.
    void changeEndpointAndDuration(engine::Vec2 end, float duration);

    void start(engine::Node* target) override;
    void update(float t) override;

    virtual float getCurVelocity() const { return curVelocity_; }
    virtual float getCurDuration() const { return curDuration_; }
    virtual bool getStopped() const { return stopped_; }
    virtual void setStopped(bool stopped) { stopped_ = stopped; }

private:
    engine::Vec2 offsetTo(engine::Vec2 end) const;
    void computeProfile();

    engine::Vec2 startPosition_, end_, offset_;
    double distance_ = 0, acceleration_ = 0, startSpeed_ = 0;
    float givenStartSpeed_ = kNoStartSpeed;
    MoveType type_ = MoveType::SpeedUp;
    std::function<void()> onEnd_, onStart_;
    int axis_ = AxisBoth;
    float curVelocity_ = 0, curDuration_ = 0;
    bool stopped_ = false;
};
