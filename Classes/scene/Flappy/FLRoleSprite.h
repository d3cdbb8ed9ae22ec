// The flying game's hero: it hovers at a fixed x and on each tap flies straight up or down,
// speeding up like a falling body, after a short brake of the flight before.
#pragma once

#include "Classes/scene/SceneBase/GLPhysics.h"
#include "Classes/scene/SceneBase/GLRoleFlySprite.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"

class FLRoleSprite : public GLRoleFlySprite, public GLPhysics {
public:
    enum Direction : int { None = 0, Up = 1, Down = 2 };

    static FLRoleSprite* create() { return engine::create<FLRoleSprite>(); }
    using GLRoleFlySprite::init;
    bool init();

    virtual bool getDead() const { return dead_; }

    void changeFlyDirection();
    /// Crossing the whole window from rest takes 0.85 s.
    float getActionDurationWithHeight(float height) const;
    void jumpEnd() { mainMove_.reset(); }
    void runDeadAction(bool unused);
    void enterToScene() {}
    void relive();
    /// The flight of that height as a size: (duration x scroll speed, height).
    engine::Size getActionSize(float height) const;

    int getDirection() const { return direction_; }
    bool getBraking() const { return braking_; }
    VKMoveVarBy* getMainMove() const { return mainMove_.get(); }
    engine::Vec2 startPosition() const;

    static constexpr float kHeight = 120;
    static constexpr float kX = 200;
    static constexpr float kRise = 200;  // above the middle of the window at the start
    static constexpr float kCrossTime = 0.85f;
    static constexpr float kGlobalZ = 1;  // between the hoops' halves

private:
    /// Puts the trail into the world, so that its squares drift away with it.
    void moveTrailIntoWorld(engine::Sprite* square);
    /// The brake of the running flight, towards its old way: a deceleration to rest.
    float addBrake(bool up, std::vector<engine::FiniteTimeAction*>& steps);

    int direction_ = None;
    engine::Ref<VKMoveVarBy> mainMove_;  // kept while the hero points to it
    bool braking_ = false;
    bool dead_ = false;
};
