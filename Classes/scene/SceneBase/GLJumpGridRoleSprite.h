// A hero that hops one grid cell at a time in four directions, showing the face of the
// direction it goes.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class GLJumpGridRoleSprite : public GLRoleSprite {
public:
    static GLJumpGridRoleSprite* create(GLDirection direction, float gridX, float gridY, float duration,
                                        float jumpDelay, std::function<void()> end, float height) {
        return engine::create<GLJumpGridRoleSprite>(direction, gridX, gridY, duration, jumpDelay,
                                                    std::move(end), height);
    }
    /// Takes the three faces of the hero chosen now.
    GLJumpGridRoleSprite();

    using GLRoleSprite::init;
    virtual bool init(GLDirection direction, float gridX, float gridY, float duration, float jumpDelay,
                      std::function<void()> end, float height);
    virtual void showSpriteFrameWithDirection(GLDirection direction);
    virtual float getGridDistanceX() const { return gridX_; }
    virtual float getGridDistanceY() const { return gridY_; }
    virtual float getDuration() const { return duration_; }
    virtual float getJumpDelay() const { return jumpDelay_; }
    virtual bool getRoleJumping() const { return roleJumping; }

    void jumpWithDirection(GLDirection direction);
    /// Runs the jump, waits the jump delay, then calls the end callback.
    void runJumpAction(engine::FiniteTimeAction* jump);
    void jumpUp();
    void jumpDown();
    void jumpLeft();
    void jumpRight();
    void jumpStand();
    void jumpTarget(engine::Vec2 target);

private:
    float gridX_ = 0, gridY_ = 0, duration_ = 0, jumpDelay_ = 0;
    std::function<void()> end_;
    bool roleJumping = false;
    engine::Ref<engine::SpriteFrame> faceUp_, faceDown_, faceRight_;
};
