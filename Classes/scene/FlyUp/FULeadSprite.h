// The FlyUp hero: it keeps to the middle of the window's width; each tap throws it up 600,
// after which it falls like a body until the next tap. It dies at any obstacle or when its
// top leaves the bottom of the window.
#pragma once

#include "Classes/scene/SceneBase/GLRoleFlySprite.h"

class FULeadSprite : public GLRoleFlySprite {
public:
    static FULeadSprite* create() { return engine::create<FULeadSprite>(); }
    using GLRoleFlySprite::init;
    bool init();

    virtual bool getDead() const { return dead_; }

    /// A new rise from where the hero is, facing the touched side.
    void jump(bool faceLeft);
    void dead(bool withCrash);
    /// Checks for falling out of the window.
    void update(float dt) override;
    void relive();

    bool getStarted() const { return started_; }

    static constexpr float kHeight = 120;
    static constexpr float kStartY = 400;
    static constexpr float kRise = 600;
    static constexpr float kRiseTime = 0.5f;

private:
    bool dead_ = false;
    bool started_ = false;  // the first jump has come
    float builtScale_ = 1;
};
