// One stretch of the SpiderMan cave: two smooth curves a fixed width apart through the same
// control points, each with an edge-chain body, a black outline and light rock filled from the
// curve out to the screen's edge.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class DV5CurveWall : public engine::Node {
public:
    static constexpr int kSplineDensity = 10;  // spline points per control point
    static constexpr float kOutlineThickness = 10;

    static DV5CurveWall* create(const std::vector<engine::Vec2>& points, float width) {
        return engine::create<DV5CurveWall>(points, width);
    }
    /// The node stands at the first control point's height; the curves are local to it.
    bool init(const std::vector<engine::Vec2>& points, float width);

    /// The height that the wall spans.
    virtual float getLength() const { return length_; }

private:
    void addSide(const std::vector<engine::Vec2>& spline, engine::Node* batch, float outwards);

    float length_ = 0;
};
