// Reflections of rays and moving circles on lines and polygons.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

class ZPMathUtil {
public:
    static ZPMathUtil* getInstance();

    /// Brings the angle into [0, 2pi].
    void adjustAngleToMPI2(float& angle) const;
    /// The smaller angle between two directions, across 0 if need be.
    float getMinAbsAngleDistance(float a, float b) const;
    /// The direction of a ray after reflecting on the line through a and b.
    float getLLReflectAngle(float angle, engine::Vec2 a, engine::Vec2 b) const;
    /// Whether the line from p in direction `angle` meets the line through a and b.
    bool isLineIntersect(engine::Vec2 p, float angle, engine::Vec2 a, engine::Vec2 b) const;
    /// The mirror image of p after its ray reflects on the line through a and b.
    engine::Vec2 getReflectPoint(engine::Vec2 p, float angle, engine::Vec2 a, engine::Vec2 b) const;
    /// Whether p lies between a and b on their line.
    bool isPointInLine(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) const;

    /// The nearest polygon edge that the ray from p crosses: `hit` is where, `edge` its
    /// index, and `sideB` the edge's end towards which the ray runs along it.
    bool getLPIntersect(const std::vector<engine::Vec2>& polygon, engine::Vec2 p, float angle,
                        engine::Vec2& sideA, engine::Vec2& sideB, engine::Vec2& hit, int& edge) const;
    /// The centre of a circle of `radius` touching `contact` while moving in direction `angle`.
    void adjustCirclePosition(float angle, float radius, float unused, engine::Vec2 contact,
                              engine::Vec2 unusedPoint, engine::Vec2& out) const;
    /// Where a circle moving from `centre` meets the polygon, and its direction after the
    /// bounce; false when the last of its three rays found no edge.
    bool getCirclePolygonIntersectPoint(engine::Vec2 centre, float radius, float angle,
                                        const std::vector<engine::Vec2>& polygon, engine::Vec2& newCentre,
                                        float& newAngle) const;

private:
    ZPMathUtil() = default;
};
