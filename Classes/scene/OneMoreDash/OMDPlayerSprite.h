// The OneMoreDash player: it orbits a circle once a second, dashes straight outward at a
// tap, bounces off arcs, and dies when it sinks below the screen or dashes out of it.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class OMDCircleNode;

class OMDPlayerSprite : public GLRoleSprite {
public:
    static constexpr int kPlayerTag = 1;
    static constexpr float kHeight = 150;
    static constexpr float kDashSpeed = 4000;     // units per second
    static constexpr float kDashDistance = 5000;  // far beyond any screen
    static constexpr float kOrbitTime = 1;        // seconds per turn
    static constexpr int kEnableTag = 10000;      // the delayed call that gives a body back

    static OMDPlayerSprite* create() { return engine::create<OMDPlayerSprite>(); }
    using GLRoleSprite::init;
    bool init();

    OMDCircleNode* getTiedCircleNode() const { return tied_; }
    OMDCircleNode* getLastTiedCircleNode() const { return lastTied_; }
    float getDashAngle() const { return dashAngle_; }
    bool getDashing() const { return dashing_; }

    /// Orbits this circle from where the player stands now.
    void tieCircleNode(OMDCircleNode* circle);
    /// Dashes straight away from the orbited circle's centre.
    void flyToNextCircleNode();
    /// Dashes along `angle` (radians, counter-clockwise).
    void flyWithAngle(float angle);
    /// Bounces off the arc whose body `arc` carries.
    void hitByArcNode(engine::Node* arc);
    /// The two ways to die without touching anything: sinking and dashing off the screen.
    void updateCheck();
    void deadByAccacking();

    /// Switches the node's body off, and back on `duration` seconds later.
    static void disablePhysicsForMoment(engine::Node* node, float duration);

private:
    engine::Ref<OMDCircleNode> tied_;
    engine::Ref<OMDCircleNode> lastTied_;
    float dashAngle_ = 0;
    bool dashing_ = false;
};
