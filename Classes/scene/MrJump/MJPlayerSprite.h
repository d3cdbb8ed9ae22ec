// The MrJump runner: it runs right at 700 units a second and jumps up to three times before
// it lands again; every jump rises 170 from where it is.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class MJPlayerSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 130;
    static constexpr float kStartX = 200, kStartY = 615;
    static constexpr float kRise = 170, kRiseTime = 0.3f;
    static constexpr int kMaxJumps = 3;
    static constexpr int kJumpTag = 3;
    static constexpr int kExtremeTag = 100;

    static MJPlayerSprite* create() { return engine::create<MJPlayerSprite>(); }
    bool init();

    virtual bool getExtremeJumping() const { return extremeJumping_; }
    virtual void setExtremeJumping(bool on) { extremeJumping_ = on; }

    void startRun();
    void doRunning();
    void doJumping();
    void doDroping();
    void jumpingEnd();
    void crashObstacle();
    void dropToStageGround(float height, float remaining);
    void eatExtreme(float length);
    void jumpCloud();

    int getJumpCount() const { return jumps_; }

private:
    int jumps_ = 0;
    bool extremeJumping_ = false;
};
