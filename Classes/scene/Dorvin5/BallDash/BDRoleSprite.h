// The BallDash hero: curled up as a ball it shuttles for ever from wall to wall along the
// floor; a press makes it rise, slowing over ten seconds, and a lift brakes it and lets it
// fall back until the floor check lands it.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "engine/core/Object.h"

class BDRoleSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 120;
    static constexpr float kFloorY = 400;
    static constexpr float kShuttleSpeed = 900;  // units per second
    /// Action tags of the vertical moves and of the wall-to-wall loop.
    static constexpr int kVerticalTag = 2;
    static constexpr int kShuttleTag = 3;

    static BDRoleSprite* create() { return engine::create<BDRoleSprite>(); }
    using GLRoleSprite::init;
    bool init();

    void addPhysicsBody();
    /// Starts the trail the first time.
    void checkStartJump();
    /// The endless loop: on to one wall, across to the other, back to where it began.
    void moveLeftAndRight();
    /// A press rises from here; a lift brakes a running rise, then falls.
    void jump(bool left, bool press);
    /// Lands the hero when it has come down to the floor line.
    void updateCheck(float dt);
    /// Stands on the floor line and ends the vertical moves.
    void dropToGround();
    /// The height above standing on the floor.
    float getJumpingHeight() const;
    /// Hidden and still, for good.
    void crash();

    virtual bool getDead() const { return dead; }
    virtual bool getLeft() const { return left; }
    bool getOnFloor() const { return onFloor; }
    bool getFloorCheckEnabled() const { return floorCheckEnabled; }
    /// The rise or brake now running, or null.
    VKMoveSpeedUp* getRiseMove() const;
    float getStandPositionY() const;

private:
    void enableCheckDelay(float dt);

    bool dead = false;
    bool left = false;
    bool floorCheckEnabled = false;
    bool onFloor = false;
    bool trailStarted = false;
    engine::Ref<VKMoveSpeedUp> riseMove;  // outlives the sequence that runs it
};
