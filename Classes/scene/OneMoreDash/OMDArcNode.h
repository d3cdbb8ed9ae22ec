// One arc of a ring around a OneMoreDash circle: an outline from angle 0 to its angle,
// turned to its start, with a band-shaped body that bounces a dashing player off. Its thorn
// form lines the arc with thorns instead.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class OMDArcNode : public GLNode {
public:
    static constexpr int kArcTag = 4;
    static constexpr int kThornTag = 5;

    static OMDArcNode* create(float radius, float angle, float start) {
        return engine::create<OMDArcNode>(radius, angle, start);
    }
    using GLNode::init;
    /// Angles in radians, counter-clockwise.
    bool init(float radius, float angle, float start);

    virtual float getRadius() const { return radius_; }
    virtual float getAngle() const { return angle_; }

    /// The outline and its band body, as thick as a dash picture scaled to 40 high is wide.
    void drawArcLine();
    /// Thorns along the arc, each as wide as its share of the arc, with a band body as high
    /// as the thorns.
    void drawTriangle();
    /// Replaces the node's body with a hollow band from radius r to r + t over the angle,
    /// starting at `start`, under `tag`.
    static void tiePhysicsFunc(engine::Node* node, float r, float t, float angle, float start, int tag);

    engine::Node* getOutline() const { return outline_; }

private:
    float radius_ = 0, angle_ = 0;
    engine::Node* outline_ = nullptr;
};
