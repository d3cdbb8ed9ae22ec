// The hero of the jumping game: it runs on the spot, and each tap lifts it again from
// wherever it is, up to six times before it lands.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class JFJumper : public GLRoleSprite {
public:
    static JFJumper* create() { return engine::create<JFJumper>(); }
    bool init();

    static constexpr float kHeight = 119;
    static constexpr float kX = 200;
    static constexpr float kFeetBelow = 7;  // the feet stand this far below the ground line
    static constexpr int kMaxJumps = 6;
    static constexpr float kRiseTime = 0.37142858f;
    static constexpr float kBodyFactorY = 0.7f;

    /// Where the hero stands on the ground.
    static engine::Vec2 standPoint();
    /// How far one tap lifts the hero.
    static float jumpHeight();

    virtual bool getPassStick() const { return passStick_; }
    virtual void setPassStick(bool pass) { passStick_ = pass; }
    virtual int getJumpTimes() const { return jumpTimes_; }

    void jump(float);
    void drop();

private:
    void land();

    int jumpTimes_ = 0;
    bool passStick_ = false;
};
