// A ball of the DodgeBall game: it enters from either side and crosses the screen in six
// parabolic hops of one random size, squashing as it lands, then goes.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class DBBall : public GLSPrite {
public:
    static constexpr int kBallTag = kHazardTag;
    static constexpr int kHops = 6;
    static constexpr int kHopPoints = 50;
    static constexpr float kGroundY = 500;
    static constexpr float kOffScreen = 100;  // where it starts, beyond the edge

    /// The kind is accepted and changes nothing.
    static DBBall* create(int kind);
    bool init(int kind);

    virtual engine::Vec2 getPreVolocity() const { return preVolocity; }
    virtual void setPreVolocity(engine::Vec2 velocity) { preVolocity = velocity; }

    /// Places the ball beyond a random side and starts its hops; the flag changes nothing.
    void startRun(bool odd);
    /// The size factor of its hops, in [0.6, 1).
    float getSizeFactor() const { return sizeFactor_; }
    bool getFromLeft() const { return fromLeft_; }
    /// The offsets of one hop from its start, towards the other side.
    std::vector<engine::Vec2> hopPoints() const;
    float hopDuration() const;

    /// Balls created so far.
    static int s_ballNumber;

private:
    void land();

    engine::Vec2 preVolocity;
    float restScale_ = 1;  // its scale before any squash
    float sizeFactor_ = 1;
    bool fromLeft_ = true;
};
