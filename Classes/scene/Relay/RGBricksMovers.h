// Relay obstacles with loose bricks that move through the way: kind 4, two bricks circling
// between stubs at the ground and the top; kind 5, one brick bouncing in a tall gap; and
// kind 7 (never dealt), two turned bricks sliding between a floor and a ceiling row.
#pragma once

#include "Classes/scene/Relay/RGBricksBaseNode.h"

class RGBricksFerris : public RGBricksBaseNode {
public:
    static constexpr float kTurnSeconds = 4;  // 90 degrees a second

    static RGBricksFerris* create() { return engine::create<RGBricksFerris>(); }
    bool init();
    float getRadius() const { return radius_; }
    engine::Vec2 getCentre() const { return centre_; }

private:
    float radius_ = 0;
    engine::Vec2 centre_;
};

class RGBricksCenterUD : public RGBricksBaseNode {
public:
    static constexpr float kSpeed = 400;

    static RGBricksCenterUD* create() { return engine::create<RGBricksCenterUD>(); }
    bool init();
};

class RGBricksParLines : public RGBricksBaseNode {
public:
    static constexpr float kSpeed = 250;

    static RGBricksParLines* create() { return engine::create<RGBricksParLines>(); }
    bool init();
};
