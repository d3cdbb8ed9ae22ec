// The OnRush runner: sprints along the floor, each tap reversing its direction by braking
// and then speeding up the other way; it dies when a deadly part meets it, when it runs off
// the left end of the floor, or when the floor gives way under it.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class ORVarSpeedTool;

class ORRoleSprite : public GLRoleSprite {
public:
    enum class RunState : int { NotStarted = 0, Right = 1, Left = 2 };

    static constexpr float kHeight = 120;
    static constexpr float kStartX = 150;
    static constexpr float kStandY = 772;
    static constexpr float kBaseSpeed = 1125;    // units per second from rest
    static constexpr float kBrakeRate = 4000;    // units per second squared
    static constexpr float kSpeedUpRate = 1000;  // units per second squared
    static constexpr const char* kSpringDeadKey = "OR_ROLESPRITE_SPRING_DEAD";

    static ORRoleSprite* create() { return engine::create<ORRoleSprite>(); }
    bool init();

    virtual bool getDead() const { return dead_; }
    virtual void setDead(bool dead) { dead_ = dead; }
    virtual bool getDropping() const { return dropping_; }
    virtual void setDropping(bool dropping) { dropping_ = dropping; }

    /// The tap: the first one also prepares the run.
    void changeDirection();
    void runSpeedUp(bool left);
    void stopMoveAction();
    void removeVarSpeedTool();
    /// Dead, and the legs stop easing.
    void setDead();
    /// True when the runner lies fully between `from` and `to` (by its width when asked).
    bool isWithinArea(float from, float to, bool withWidth) const;
    /// The floor check: off the left end the runner falls.
    void updateCheck(float dt);
    void dropToBottom(bool kill);
    /// Dies on the spot; the round ends 0.75 a + d seconds later.
    void deadByHit(float a, float hitOffsetX, float hitJumpHeight, float d);
    /// Back on the floor 1000 left of the first obstacle not yet passed, standing, for a new run.
    void relive();
    void flyUp(float height);

    float getVelocity() const { return velocity_; }
    RunState getRunState() const { return state_; }
    ORVarSpeedTool* getVarSpeedTool() const { return speedTool_; }
    float halfWidth() const;

private:
    void prepareRun();
    engine::FiniteTimeAction* speedMove(float from, float to, float acceleration);
    engine::FiniteTimeAction* cruise(float signedSpeed);
    void reportVelocity(float velocity) { velocity_ = velocity; }

    bool dead_ = false;
    bool dropping_ = false;
    float velocity_ = 0;
    RunState state_ = RunState::NotStarted;
    ORVarSpeedTool* speedTool_ = nullptr;  // a child while the run lasts
};
