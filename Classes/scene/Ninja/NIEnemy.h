// An enemy of the colour game: a masked runner standing on a platform and facing the hero.
// It starts walking towards the hero once it nears the screen, fast when it is a strong
// guard, and is knocked spinning off the platform when the hero is stronger.
#pragma once

#include "Classes/scene/Ninja/NIRunner.h"

class NIEnemy : public NIRunner {
public:
    static constexpr float kWalkSpeed = 50;
    static constexpr float kRushSpeed = 1000;

    static NIEnemy* create() { return engine::create<NIEnemy>(); }
    using NIRunner::init;
    bool init();

    virtual bool getDead() const { return dead_; }
    virtual void setDead(bool dead) { dead_ = dead; }
    virtual bool getRunFast() const { return runFast_; }
    virtual void setRunFast(bool fast) { runFast_ = fast; }

    void setPosition(engine::Vec2 position) override;
    using NIRunner::setPosition;

    /// Shows the colour of its rank and runs on the spot.
    void runRun();
    void runCrash();
    /// Ready to stand on a recycled platform.
    void refresh();
    void update(float dt) override;
    /// Knocked away by the hero.
    void crash();

private:
    void runLeft();

    bool dead_ = false;
    bool runFast_ = false;
    engine::Rect lastBox_;
};
