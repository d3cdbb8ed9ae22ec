// The SwingMan hero: once the first tap has come it rises steadily while flying across
// towards one edge, speeding up like a falling body; each tap brakes that flight and sends it
// towards the other edge. Reaching an edge kills it, as an obstacle does.
#pragma once

#include "Classes/scene/SceneBase/GLRoleFlySprite.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"

class SMLeadSprite : public GLRoleFlySprite {
public:
    static SMLeadSprite* create() { return engine::create<SMLeadSprite>(); }
    using GLRoleFlySprite::init;
    bool init();

    virtual bool getDead() const { return dead_; }
    /// The side it flies to: true for the left.
    virtual bool getLeft() const { return left_; }
    virtual bool getStartJump() const { return started_; }

    /// A fresh trail and a hero at rest, alive and not yet started.
    void initData();
    /// Sends the hero towards that side, after a brake of the running flight.
    void jump(bool toLeft);
    void dead(bool withCrash);
    /// The steady rise, and the check for falling out of the window.
    void update(float dt) override;
    void relive();
    void runMoveUpAction() {}

    bool getBraking() const { return braking_; }
    VKMoveVarBy* getMainMove() const { return mainMove_.get(); }

    static constexpr float kHeight = 120;
    static constexpr float kStartY = 600;
    static constexpr float kRiseSpeed = 680;
    static constexpr float kCrossTime = 0.7f;

private:
    /// The brake of the running flight, on its old way; its length, 0 when there is none.
    float addBrake(bool toLeft, std::vector<engine::FiniteTimeAction*>& steps);

    engine::Ref<VKMoveVarBy> mainMove_;  // held while its time and speed are read
    bool braking_ = false;
    bool dead_ = false;
    bool started_ = false;
    bool left_ = false;
    float builtScale_ = 1;
};
