// The bouncing figures of the Battle game: the common base of the hero and the enemies. A
// figure rises 300 units, slowing to rest, then falls back to its stand height, speeding up.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class BARoleSprite : public GLRoleSprite {
public:
    /// The jumping tag: on the ground, rising or falling.
    enum JumpingTag : int { kOnGround = 0, kRising = 1, kFalling = 2 };
    static constexpr float kRise = 300;
    static constexpr float kRiseTime = 0.25f;

    using GLRoleSprite::init;
    /// Starts the per-frame update, which does nothing of its own.
    bool initRole();

    /// Lands: the jumping tag goes back to the ground.
    virtual void downToGround() { jumpingTag_ = kOnGround; }
    virtual int getJumpingTag() const { return jumpingTag_; }

    /// Rises from wherever it is, then falls.
    void jumpUp();
    /// Falls to the stand height; a figure at or below it lands at once.
    void jumpDown();
    /// Half the scaled height above the ground's surface, 15 units into it.
    float getStandPositionY() const;
    float getTopPositionY() const;
    void update(float) override {}

private:
    int jumpingTag_ = kOnGround;
};
