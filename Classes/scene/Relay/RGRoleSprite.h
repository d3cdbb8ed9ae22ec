// The Relay runner: it runs right at 400 units a second, jumps on the release of a charge
// with a length and height that grow with it, and dies on touching a brick. The hidden
// controls could also run it back and forth at 1000 units a second.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class GLParTrackNode;
class RGRoleVelProgress;

class RGRoleSprite : public GLRoleSprite {
public:
    static constexpr float kRunSpeed = 400;
    static constexpr float kDashSpeed = 1000;
    static constexpr float kHeight = 120;
    static constexpr float kScreenX = 180;
    static constexpr int kRunZ = 2, kPassZ = 5, kTrackZ = 1;

    /// The kinds of death; neither changes the fall.
    enum class DeadType : int { Running = 0, Jumping = 1 };

    static RGRoleSprite* create(engine::Node* world) { return engine::create<RGRoleSprite>(world); }
    using GLRoleSprite::init;
    bool init(engine::Node* world);

    virtual bool getMoving() const { return moving_; }
    virtual bool getBackWard() const { return backward_; }
    virtual bool getJumping() const { return jumping_; }
    virtual bool getDead() const { return dead_; }
    virtual void setDead(bool dead) { dead_ = dead; }
    virtual RGRoleVelProgress* getVelProgress() const { return progress_; }

    void start();
    void runNormal();
    void stopMoveAction();
    void runJump();
    /// The jump of a charge p in [0, 1].
    static void getJumpData(float p, float& height, float& duration, float& distance);
    void startPass();
    void runDeadAction(DeadType type, bool fromBehind);
    /// Not jumping, not dead and not driven by the hidden controls.
    bool canMove() const { return !jumping_ && !dead_ && !moving_; }
    void update(float dt) override;

    void runSpeedUp(bool backward);
    void runBackward();
    void runForward();
    void stopRun(bool backward);
    void relive();
    void recoverRotation(float t);

    GLParTrackNode* getParTrack() const { return parTrack_; }
    int getPassedCount() const { return passedCount_; }
    void addPassedCount() { ++passedCount_; }
    bool getPassing() const { return passing_; }

private:
    void landed();
    void keepValue(float value) { kept_ = value; }

    bool moving_ = false, backward_ = false, jumping_ = false, dead_ = false, passing_ = false;
    RGRoleVelProgress* progress_ = nullptr;  // a child
    GLParTrackNode* parTrack_ = nullptr;     // a child of the world
    int passedCount_ = 0;
    std::function<void(float)> keeper_;
    float kept_ = 0;
};
