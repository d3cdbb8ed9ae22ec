// A rope of the SwingRope game: the node is its pivot on the bar, the rope picture hangs
// from it with its knot (the tip) at the sprite's position, and the tip swings for ever as
// a pendulum that is fastest at the bottom and stops at either end.
#pragma once

#include <numbers>

#include "engine/scene/Sprite.h"

class SRSwingRope : public engine::Node {
public:
    static constexpr float kBottomSpeed = 800;                              // along the arc, at the bottom
    static constexpr float kAmplitude = 0.33f * std::numbers::pi_v<float>;  // radians each side
    static constexpr float kRadiusShare = 0.98f;     // of the rope's length, from pivot to knot
    static constexpr float kLargestStartAngle = 80;  // degrees
    static constexpr int kDrawKinds = 5;

    static SRSwingRope* create() { return engine::create<SRSwingRope>(); }
    bool init();

    virtual engine::Sprite* getRopeSprite() const { return ropeSprite_; }
    virtual bool getGoRight() const { return goRight; }
    /// The speed at the bottom of the swing.
    virtual float getVelocity() const { return velocity_; }

    /// The speed that a throw leaves this rope with: V at the bottom, rising to V sqrt 2 at
    /// either end of the swing.
    float getVelocity();
    /// A new length and start angle; the rope's place in the row is not used.
    void resetStatus(int index);
    /// Straight down, then the endless swing, first away from the side it was reset to.
    void startSwing();
    /// Kept for the catch, which calls it on the rope just caught; the swing goes on.
    void gobottomAndStartSwing() {}

    float getRadius() const { return radius_; }
    float getStartAngle() const { return startAngle_; }
    int getDraw() const { return draw_; }
    /// The draw of the last reset of any rope.
    static int lastDraw() { return s_lastDraw; }

private:
    static int s_lastDraw;

    engine::Sprite* ropeSprite_ = nullptr;  // a child
    bool goRight = true;
    float velocity_ = kBottomSpeed;
    float amplitude_ = kAmplitude;
    float radius_ = 0;
    float startAngle_ = 0;  // degrees; only its sign picks the swing's first way
    int draw_ = 0;
};
