// A straight move whose speed follows a VarType profile, and its form that heads for a
// point. The position is written directly from the start position on every step.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/VKVarProfile.h"
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class VKMoveVarBy : public engine::IntervalAction {
public:
    using VarType = ::VarType;
    /// Which coordinates the move writes, so that an x move and a y move can run side by side.
    enum class AxisMode : int { Both = 0, XOnly = 1, YOnly = 2 };
    using SpeedCallback = std::function<void(float)>;

    /// Moves by `offset` in `duration` with the given profile.
    static VKMoveVarBy* create(float duration, engine::Vec2 offset, VarType type);
    /// Runs from `startSpeed` to `endSpeed` at `acceleration` along the direction's absolute
    /// components, for as long as that takes.
    static VKMoveVarBy* create(float startSpeed, float endSpeed, float acceleration, engine::Vec2 direction);

    bool init(float duration, engine::Vec2 offset, VarType type);
    bool init(float startSpeed, float endSpeed, float acceleration, engine::Vec2 direction);

    void start(engine::Node* target) override;
    void update(float t) override;

    virtual float getCurDuration() const { return curDuration_; }
    virtual float getCurVelocity() const { return curVelocity_; }
    virtual float getCurDistance() const { return curDistance_; }

    /// Receives the signed speed on every step; kept across restarts.
    void setSpeedCallback(SpeedCallback callback) { speedCallback_ = std::move(callback); }
    void setAxisMode(AxisMode mode) { axisMode_ = mode; }
    AxisMode getAxisMode() const { return axisMode_; }

protected:
    /// Aims the move at `offset` over the action's duration.
    void setOffset(engine::Vec2 offset);
    void copySettingsTo(VKMoveVarBy& other) const;
    VarType varType() const { return type_; }

private:
    void write(engine::Vec2 position);

    engine::Vec2 direction_;
    VarType type_ = VarType::Uniform;
    VKVarProfile profile_;
    engine::Vec2 startPosition_;
    SpeedCallback speedCallback_;
    AxisMode axisMode_ = AxisMode::Both;
    float curDuration_ = 0, curVelocity_ = 0, curDistance_ = 0;
};

/// A VKMoveVarBy that turns its target point into the offset when it starts.
class VKMoveVarTo : public VKMoveVarBy {
public:
    static VKMoveVarTo* create(float duration, engine::Vec2 target, VarType type);
    bool init(float duration, engine::Vec2 target, VarType type);
    VKMoveVarTo* clone() const;

    void start(engine::Node* target) override;

private:
    engine::Vec2 end_;
};
