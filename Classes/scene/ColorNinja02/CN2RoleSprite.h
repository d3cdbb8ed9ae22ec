// The hero of the numbered ring: runs round it just outside, clockwise at first, and knows
// its target number. Leaving the target's sector without a tap is caught in its position
// setter, so whatever moves it is checked.
#pragma once

#include "Classes/scene/ColorNinja02/ColorAngles.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

class CN2RoleSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 120;
    static constexpr int kStandFrame = 5;
    static constexpr float kTrackGap = 60;  // from the ring to the hero's centre
    static constexpr float kOverDelay = 1.0f;

    static CN2RoleSprite* create() { return engine::create<CN2RoleSprite>(); }
    using GLRoleSprite::init;
    bool init();

    virtual int getCurRoleId() const { return target_; }
    virtual bool getStart() const { return started_; }

    /// The ring's centre, in the game node.
    static engine::Vec2 centre();
    /// The radius the hero runs on.
    static float trackRadius();

    void setPosition(engine::Vec2 position) override;
    using GLRoleSprite::setPosition;

    /// The angle round the ring's centre, in radians from the positive x axis.
    float getCurAngle() const;
    /// The sector of a number, in the ring of the current level.
    static ColorAngles getColorAngles(int number);
    static bool isAngleInColorAngles(float angle, ColorAngles sector);
    bool isOnRightColor() const;

    /// Walks, facing the way it runs, and runs.
    void refreshStatus();
    void startRun();
    /// The next target, and round the other way.
    void changeStatus();
    /// Stops judging the sectors; the run goes on.
    void stopRun();
    void dead();

    bool isClockwise() const { return clockwise_; }
    bool isDead() const { return dead_; }

private:
    int target_ = 0;
    bool clockwise_ = true;
    bool started_ = false;
    bool dead_ = false;
    float lastAngle_ = 0;
};
