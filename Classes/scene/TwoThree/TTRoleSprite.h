// The hero of the TwoThree game: it jumps by itself four cubes along the staircase (eight
// after a spring), follows the turns, and a tap cuts a jump short onto the next cube ahead.
// A thorn under its feet, or a tall thorn passed by a short jump, kills it.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/TwoThree/TTData.h"
#include "Classes/scene/TwoThree/TTJumpBy.h"

class TTCubeSprite;

class TTRoleSprite : public GLRoleSprite {
public:
    static TTRoleSprite* create() { return engine::create<TTRoleSprite>(); }
    bool init();

    static constexpr float kHeight = 120;
    static constexpr float kAboveCube = 114.29032f;  // from a cube's bottom centre to the hero's centre
    static constexpr int kJumpSteps = 4;
    static constexpr float kStepTime = 0.4f;         // times the square root of the steps
    static constexpr float kTappedJumpSpeed = 3600;  // units per second

    virtual TTDirection getRoleDirection() const { return direction_; }
    virtual TTCubeSprite* getDeadCubeSprite() const { return deadCube_; }

    /// The automatic jump and the tap.
    void jumpToNextCube();
    void firstJump(float& duration, engine::Vec2& target, float& height);
    void secondJump(float& duration, engine::Vec2& target, float& height);
    void checkSuperKill(float duration);
    void dealWithJumpAction(TTJumpBy* jump);
    void jumpEnd();
    void jumpSuccessEnd();
    /// A landing off the staircase: death.
    void jumpFailEnd();
    /// The manual form's rule: a landing succeeds when the cube and the next share the direction.
    void checkJumpSuccessForNotAuto();
    void roleDead();
    void adjustRoleWithNewDirection();
    /// Stands again on the cube where it died.
    void relive();

    int getCubeIndex() const { return cubeIndex_; }
    int getSteps() const { return steps_; }
    int getStepsDone() const { return stepsDone_; }
    int getJumpState() const { return state_; }
    bool getDead() const { return dead_; }
    TTJumpBy* getRunningJump() const { return jump_; }

private:
    void stepDone();
    void turn();

    int cubeIndex_ = 0;
    TTDirection direction_ = TTDirection::UpRight;
    int steps_ = 0, stepsDone_ = 0;
    int state_ = 0;                     // 0 standing, 1 first jump, 2 second jump
    TTCubeSprite* deadCube_ = nullptr;  // a cube of the group
    engine::Ref<TTJumpBy> jump_;
    bool dead_ = false;
    bool jumpSuccess_ = true;
};
