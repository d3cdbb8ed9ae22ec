// Circles, arcs and lines built from many small line pictures in one sprite batch, solid or
// dashed, or from single sketch pictures. The caller places and adds what is returned;
// positions are relative to its origin and angles are in radians.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class GLShapeDrawer {
public:
    /// An arc of radius r from angle 0 counter-clockwise to `angle` (2 pi for a circle),
    /// 6 units thick; `sketch` draws the hand-drawn circle picture cut to that wedge instead.
    static engine::Node* drawSolidCircle(float radius, bool sketch, float angle);
    /// A line 10 units thick.
    static engine::Node* drawSolidLine(engine::Vec2 from, engine::Vec2 to);
    /// The hand-drawn line picture stretched from `from` to `to`.
    static engine::Sprite* drawSolidLineSketch(engine::Vec2 from, engine::Vec2 to);
    /// Dashes of length `dash` of `picture`, or with `inverse` the gaps between them.
    static engine::Node* drawVirtualLine(engine::Vec2 from, engine::Vec2 to, bool inverse, float dash,
                                         const std::string& picture);
    /// A dashed arc of radius r.
    static engine::Node* drawVirtualCircle(float radius, float dash, float angle);
};
