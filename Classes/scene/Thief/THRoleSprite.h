// The Thief's hero: runs at a fixed x while the world scrolls, jumps twice in one airtime,
// falls off the end of a stage, lands, and crashes into ceilings and the sides of floors.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class THRoleSprite : public GLRoleSprite {
public:
    static constexpr float kX = 200;
    static constexpr float kHeight = 120;
    static constexpr int kStandFrame = 5;
    static constexpr float kBodyFactor = 0.65f;
    static constexpr int kMaxJumps = 2;
    static constexpr float kDropSoundDelay = 0.45f;

    static THRoleSprite* create() { return engine::create<THRoleSprite>(); }
    using GLRoleSprite::init;
    bool init();

    virtual bool getJumping() const { return jumping_; }
    virtual bool getDead() const { return dead_; }
    virtual bool getStart() const { return started_; }
    int getJumpCount() const { return jumpCount_; }

    /// Stands at the hero's x with its feet at `bottom` (2 units into the floor).
    void setPositionWithBottomY(float bottom);
    /// Starts running.
    void start();
    /// A touch's jump (`real`) or a fall off the end of a stage.
    void jump(bool real);
    /// Lands: the path stops and the run goes on.
    void stopJumpAndRun();
    void crash();
    /// The path ran out without a landing.
    void jumpOver();
    /// Alive again, not started, standing with its feet at `bottom`.
    void relive(float bottom);

private:
    void playDropDoundDelay(float);

    int jumpCount_ = 0;
    bool jumping_ = false, dead_ = false, started_ = false;
};
