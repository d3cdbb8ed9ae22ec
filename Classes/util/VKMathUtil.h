// Free-fall timing, angle normalisation, and where a ray meets a rectangle's edges.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

class VKMathUtil {
public:
    static VKMathUtil* getInstance();

    /// The time to fall `height` when `refHeight` takes `refDuration`, from rest.
    float getFallDuration(float refHeight, float refDuration, float height) const;
    /// The height fallen in `time` when `refHeight` takes `refDuration`, from rest.
    float getFallHeight(float refHeight, float refDuration, float time) const;

    /// Brings the angle into [0, 2pi].
    void adjustAngleToMPI2(float& angle) const;

    /// Where a ray from `point` in direction `angle` crosses the edges, in edge order.
    std::vector<engine::Vec2> getRectIntersect(const engine::Rect& rect, engine::Vec2 point,
                                               float angle) const;
    /// The first edge that the ray crosses and that `point` does not lie on: `hit` is
    /// where, and `sideB` the edge's end towards which the ray runs along it.
    bool getRectIntersect(const engine::Rect& rect, engine::Vec2 point, float angle, engine::Vec2& sideA,
                          engine::Vec2& sideB, engine::Vec2& hit) const;
    /// The ray's direction after bouncing off that edge.
    bool getRectReflect(const engine::Rect& rect, engine::Vec2 point, float angle, engine::Vec2& hit,
                        float& reflected) const;

private:
    VKMathUtil() = default;
};
