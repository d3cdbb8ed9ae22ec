// The boxer: stands on guard beside the column, on the left or on the right, facing it, and
// punches. A barrier makes him fall; an empty time bar ends his round where he stands.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class BOBoxerSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 200;
    static constexpr float kReach = 200;  // from the column's middle
    static constexpr float kStandY = 400;
    static constexpr float kCrashFloor = 300;
    static constexpr float kTimeOverDelay = 1.0f;

    static BOBoxerSprite* create() { return engine::create<BOBoxerSprite>(); }
    using GLRoleSprite::init;
    bool init();

    virtual bool getLeft() const { return left_; }
    /// Steps to that side of the column and faces it.
    void setLeft(bool left);
    /// Steps to that side and punches.
    void fight(bool left);
    /// Falls over at the barrier; the round ends after the fall.
    void crashByStone();
    /// The bar has run out: the round ends a second later.
    void timeOver();

private:
    bool left_ = true;
};
