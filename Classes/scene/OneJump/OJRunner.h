// A lane's runner: runs right for ever, jumps once per tap (never while in the air) and
// falls to the lane's ground line when it meets a box.
#pragma once

#include <optional>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class OJRunner : public GLRoleSprite {
public:
    static OJRunner* createWithDirection(bool rightToLeft) { return engine::create<OJRunner>(rightToLeft); }
    using GLRoleSprite::init;
    bool init(bool rightToLeft);

    virtual bool initWithDirection(bool rightToLeft);
    virtual engine::Vec2 getOriginPoint() const { return originPoint_; }
    virtual void setOriginPoint(engine::Vec2 point) { originPoint_ = point; }

    void runRun();
    void runJump();
    /// Falls to the lane's ground line, then calls the layer's `dropComplete`.
    void runDrop();
    bool isJumping() const { return jumping_; }

    /// The run's speed, the jump's height and half its time, and how far the origin point
    /// stands above the ground line: the numbers a lane's runner is made of.
    virtual float runSpeed() const { return kRunSpeed; }
    virtual float jumpHeight() const { return kJumpHeight; }
    virtual float jumpHalfTime() const { return kJumpHalfTime; }
    virtual float groundBelow() const { return kGroundBelow; }

    static constexpr float kHeight = 120;
    static constexpr float kRunSpeed = 600;
    static constexpr float kJumpHeight = 280;
    static constexpr float kJumpHalfTime = 0.35f;
    static constexpr int kRunTag = 3;
    static constexpr int kJumpTag = 2;
    static constexpr int kStartFrame = 5;
    static constexpr float kGroundBelow = 60;

protected:
    /// The walk's start frame at `height` and a body of its physics size, made with the
    /// given x and y factors, or with a hero's own when there are none.
    bool initRunner(bool rightToLeft, float height, std::optional<engine::Vec2> factors);
    void landed();

    engine::Vec2 originPoint_;
    bool jumping_ = false;  // in the air, or busy with any other move
};
