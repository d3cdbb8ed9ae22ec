#include "Classes/util/ZPMathUtil.h"

#include <algorithm>
#include <array>

#include "Classes/util/AngleMath.h"
#include "Classes/util/LineMath.h"

using engine::Vec2;

namespace {

constexpr float kLineLength = 2000;  // how far the reflected lines reach
constexpr float kRayLength = 10000;  // how far the polygon rays reach
constexpr float kFarAway = 1000000;  // nearer than this counts as a hit

/// An edge counts unless the ray's start lies on it.
bool startsOn(Vec2 p, Vec2 from, Vec2 to) {
    return angleOf(from - p) == angleOf(p - to);
}

}  // namespace

ZPMathUtil* ZPMathUtil::getInstance() {
    static ZPMathUtil instance;
    return &instance;
}

void ZPMathUtil::adjustAngleToMPI2(float& angle) const {
    normalizeAngle(angle);
}

float ZPMathUtil::getMinAbsAngleDistance(float a, float b) const {
    normalizeAngle(a);
    normalizeAngle(b);
    auto [lo, hi] = std::minmax(a, b);
    return std::min(hi - lo, static_cast<float>(lo + kTwoPi - hi));
}

float ZPMathUtil::getLLReflectAngle(float angle, Vec2 a, Vec2 b) const {
    return reflectAngle(angle, angleOf(b - a));
}

bool ZPMathUtil::isLineIntersect(Vec2 p, float angle, Vec2 a, Vec2 b) const {
    return lineIntersection(p, p + direction(angle) * kLineLength, a, b).has_value();
}

Vec2 ZPMathUtil::getReflectPoint(Vec2 p, float angle, Vec2 a, Vec2 b) const {
    Vec2 crossing = lineIntersection(p, p + direction(angle) * kLineLength, a, b).value_or(p);
    float reflected = getLLReflectAngle(angle, a, b);
    return crossing + direction(reflected) * crossing.distance(p);
}

bool ZPMathUtil::isPointInLine(Vec2 p, Vec2 a, Vec2 b) const {
    return normalizedAngle(angleOf(a - p)) == normalizedAngle(angleOf(p - b));
}

bool ZPMathUtil::getLPIntersect(const std::vector<Vec2>& polygon, Vec2 p, float angle, Vec2& sideA,
                                Vec2& sideB, Vec2& hit, int& edge) const {
    Vec2 end = p + direction(angle) * kRayLength;
    float ray = normalizedAngle(angle), nearest = kFarAway;
    bool found = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 e0 = polygon[i], e1 = polygon[(i + 1) % polygon.size()];
        if (!segmentsIntersect(p, end, e0, e1) || startsOn(p, e0, e1)) {
            continue;
        }
        auto crossing = lineIntersection(p, end, e0, e1);
        if (!crossing || crossing->distance(p) >= nearest) {
            continue;
        }
        nearest = crossing->distance(p);
        hit = *crossing;
        edge = static_cast<int>(i);
        bool towardsE1 = getMinAbsAngleDistance(normalizedAngle(angleOf(e1 - e0)), ray) <
                         getMinAbsAngleDistance(normalizedAngle(angleOf(e0 - e1)), ray);
        sideA = towardsE1 ? e0 : e1;
        sideB = towardsE1 ? e1 : e0;
        found = true;
    }
    return found;
}

void ZPMathUtil::adjustCirclePosition(float angle, float radius, float, Vec2 contact, Vec2, Vec2& out) const {
    out = contact + direction(angle + kPi) * radius;
}

bool ZPMathUtil::getCirclePolygonIntersectPoint(Vec2 centre, float radius, float angle,
                                                const std::vector<Vec2>& polygon, Vec2& newCentre,
                                                float& newAngle) const {
    const std::array<Vec2, 3> starts = {centre, centre + direction(angle + kHalfPi) * radius,
                                        centre + direction(angle - kHalfPi) * radius};
    Vec2 sideA, sideB, hit, crossing;
    int edge = 0;
    bool found = false;
    for (Vec2 start : starts) {
        found = getLPIntersect(polygon, start, angle, sideA, sideB, hit, edge);
        if (found) {
            break;
        }
    }
    if (found) {
        auto onPath = lineIntersection(sideA, sideB, centre, centre + direction(angle) * kRayLength);
        if (onPath && onPath->distance(centre) < kFarAway) {
            crossing = *onPath;
        } else {
            sideA = sideB = crossing = {};
        }
    }
    newAngle = getLLReflectAngle(angle, sideA, sideB);
    adjustCirclePosition(angle, radius, 0, crossing, {}, newCentre);
    return found;
}
