/*
 * Solves for the crossing of two lines as a parameter along each; both point functions build on
 * lineParameters() and differ only in the range they accept.
 */
#include "engine/core/Intersect.h"

#include <cmath>

namespace engine {

std::optional<std::pair<float, float>> lineParameters(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    Vec2 r = b - a, q = d - c;
    float denominator = r.cross(q);
    if (std::abs(denominator) < 1e-9f) {
        return std::nullopt;
    }
    Vec2 ac = c - a;
    // For (0,0)-(4,0) and (1,-1)-(1,1) the denominator is 8, giving 2/8 and 4/8: the point (1, 0).
    return std::pair{ac.cross(q) / denominator, ac.cross(r) / denominator};
}

std::optional<Vec2> lineIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto p = lineParameters(a, b, c, d);
    if (!p) {
        return std::nullopt;
    }
    return a + (b - a) * p->first;
}

std::optional<Vec2> segmentIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto p = lineParameters(a, b, c, d);
    // Lets a crossing at an end survive rounding.
    constexpr float kSlack = 1e-6f;
    if (!p || p->first < -kSlack || p->first > 1 + kSlack || p->second < -kSlack || p->second > 1 + kSlack) {
        return std::nullopt;
    }
    return a + (b - a) * p->first;
}

}  // namespace engine
