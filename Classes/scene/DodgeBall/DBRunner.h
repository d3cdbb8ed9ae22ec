// The runner of the DodgeBall game: it walks along the ground from edge to edge, turning at
// each one, and a tap turns it at once. A ball's touch knocks it down.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class DBRunner : public GLRoleSprite {
public:
    static constexpr int kRunnerTag = kHeroTag;
    static constexpr float kHeight = 120;
    static constexpr float kGroundY = 500;
    static constexpr float kSpeed = 700;  // units per second

    static DBRunner* create() { return engine::create<DBRunner>(); }
    bool init();

    virtual bool getDead() const { return dead; }
    bool getGoingRight() const { return goingRight; }

    /// Walks to the edge it faces, then turns.
    void runWithCurDirection();
    void changeDirection();
    void startRun();
    /// Falls where it stands; the round ends half a second after the fall.
    void runDown();

private:
    float initScale_ = 1;  // kept from init
    bool dead = false;
    bool goingRight = true;
};
