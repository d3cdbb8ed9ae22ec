// The jumping game's hero: it hovers until the first touch, then every bounce throws it 800
// up, after which it falls faster and faster. Each touch steers it sideways. Its position
// setter keeps it below the middle of the screen by moving the world down, and notices when
// it has fallen out of the bottom.
#pragma once

#include "Classes/scene/SceneBase/GLRoleFlySprite.h"

class JBJumpSprite : public GLRoleFlySprite {
public:
    /// The kinds of jump: the first one, from hovering, and a bounce off a cloud.
    static constexpr int kFirstJump = 0;
    static constexpr int kBounce = 1;
    static constexpr int kSideTag = 3;
    static constexpr float kHeight = 120;
    static constexpr float kStartY = 500;
    static constexpr float kRise = 800;
    static constexpr float kRiseTime = 0.6f;
    static constexpr float kSideTime = 0.4f;
    static constexpr float kBodyFactor = 0.8f;

    static JBJumpSprite* create() { return engine::create<JBJumpSprite>(); }
    using GLRoleFlySprite::init;
    bool init();

    using GLRoleFlySprite::setPosition;
    void setPosition(engine::Vec2 position) override;

    /// Steers towards the touch's x, kept a width inside the screen's edges.
    void moveX(float x);
    void jump(int kind);
    void jumpend();
    /// Starts the trail again, if it has one.
    void relive();
    /// The target of a touch at `x`.
    float clampedX(float x) const;
    /// How long the fall after a rise lasts.
    static float fallTime();

    bool getOnGround() const { return onGround; }
    bool getJumpStarted() const { return jumpStarted; }
    bool getDead() const { return dead_; }
    void setDead(bool dead) { dead_ = dead; }
    float getRecordMaxPosY() const { return recordMaxPosY_; }

private:
    void followCamera();

    bool onGround = true;
    bool jumpStarted = false;
    bool dead_ = false;
    float recordMaxPosY_ = 0;
};
