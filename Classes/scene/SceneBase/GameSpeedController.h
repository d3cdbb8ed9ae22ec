// The node that makes a game faster or slower by ramping the engine's global time scale:
// a ramp to a target over a duration, optionally recorded as the game's base speed, and a
// burst that ramps up, holds and ramps back to the base.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class GameSpeedController : public engine::Node {
public:
    static GameSpeedController* create() { return engine::create<GameSpeedController>(); }
    bool init();

    /// Replaces any running ramp. `record` also moves the base speed along with it.
    void startChangeSpeed(float target, float duration, bool record, std::function<void()> done);
    /// Leaves the time scale where it is, without the done callback.
    void stopChangeSpeed();
    /// factor x base over `upTime`, held for `holdTime`, back to base over `downTime`, then `done`.
    void changeSpeedSequence(float factor, float upTime, float holdTime, float downTime,
                             std::function<void()> done);

    virtual float getGlobalTimeScale() const { return globalTimeScale; }
    virtual bool getGlobalInit() const { return globalInit; }
    virtual bool getPaused() const { return paused_; }
    virtual void setPaused(bool paused) { paused_ = paused; }
    /// How much longer things take at the base speed than at first. Nothing records a
    /// starting speed, so it is 1.
    float getGlobalDurationRate() const { return 1; }

private:
    void clearData();
    void tick(float dt);

    float target_ = 1;
    std::function<void()> done_;
    float globalTimeScale = 1;
    bool globalInit = false;
    bool record_ = false;
    float step_ = 0;
    bool paused_ = false;
};
