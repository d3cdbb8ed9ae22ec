// Rectangle helpers of the ring game: the overlap of two rectangles given by origin and size,
// and a rectangle shrunk about its origin to 0.7 of its width and height.
#pragma once

#include "engine/core/Geometry.h"

namespace crashcar {

inline float mymax(float a, float b) {
    return a > b ? a : b;
}

inline float mymin(float a, float b) {
    return a < b ? a : b;
}

/// True when the rectangles share more than an edge.
inline bool isCross(const engine::Rect& a, const engine::Rect& b) {
    return mymax(a.minX(), b.minX()) < mymin(a.maxX(), b.maxX()) &&
           mymax(a.minY(), b.minY()) < mymin(a.maxY(), b.maxY());
}

inline engine::Rect adjustRect(const engine::Rect& rect) {
    constexpr float kShare = 0.7f;
    return {rect.origin, rect.size * kShare};
}

}  // namespace crashcar
