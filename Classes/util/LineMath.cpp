/*
 * Finds a crossing as a parameter along each of the two lines; segments meet when both parameters
 * lie within 0 to 1, ends included.
 */
#include "Classes/util/LineMath.h"

namespace {

struct Crossing {
    float s, t;  // the parameters along a-b and along c-d
};

// Solves a + s * ab = c + t * cd with cross products. For (0,0)-(4,0) and (1,-1)-(1,1) the
// denominator is 8, s = 2/8 and t = 4/8, so they meet at (1,0).
std::optional<Crossing> crossing(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    engine::Vec2 ab = b - a, cd = d - c, ac = c - a;
    float denominator = ab.cross(cd);
    // Also zero for overlapping segments on one line and for a segment of no length.
    if (denominator == 0) {
        return std::nullopt;
    }
    return Crossing{ac.cross(cd) / denominator, ac.cross(ab) / denominator};
}

bool within(float t) {
    return t >= 0 && t <= 1;
}

}  // namespace

bool segmentsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    auto found = crossing(a, b, c, d);
    return found && within(found->s) && within(found->t);
}

std::optional<engine::Vec2> lineIntersection(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    auto found = crossing(a, b, c, d);
    if (!found) {
        return std::nullopt;
    }
    return a + (b - a) * found->s;
}
