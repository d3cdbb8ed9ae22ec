#include "Classes/util/VKMathUtil.h"

#include <array>
#include <cmath>

#include "Classes/util/AngleMath.h"
#include "Classes/util/LineMath.h"

using engine::Vec2;

namespace {

constexpr float kRayLength = 10000;

using Corners = std::array<Vec2, 4>;

Corners cornersOf(const engine::Rect& r) {
    return {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
            Vec2{r.minX(), r.maxY()}};
}

Vec2 rayEnd(Vec2 point, float angle) {
    return point + direction(angle) * kRayLength;
}

/// Whether `point` lies on the edge p-q, between its ends.
bool liesOn(Vec2 point, Vec2 p, Vec2 q) {
    return angleOf(p - point) == angleOf(point - q);
}

}  // namespace

VKMathUtil* VKMathUtil::getInstance() {
    static VKMathUtil instance;
    return &instance;
}

float VKMathUtil::getFallDuration(float refHeight, float refDuration, float height) const {
    return refDuration / std::sqrt(refHeight / height);
}

float VKMathUtil::getFallHeight(float refHeight, float refDuration, float time) const {
    float ratio = refDuration / time;
    return refHeight / (ratio * ratio);
}

void VKMathUtil::adjustAngleToMPI2(float& angle) const {
    normalizeAngle(angle);
}

std::vector<Vec2> VKMathUtil::getRectIntersect(const engine::Rect& rect, Vec2 point, float angle) const {
    Corners corners = cornersOf(rect);
    Vec2 end = rayEnd(point, angle);
    std::vector<Vec2> points;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 p = corners[i], q = corners[(i + 1) % corners.size()];
        if (!segmentsIntersect(point, end, p, q)) {
            continue;
        }
        if (auto hit = lineIntersection(point, end, p, q)) {
            points.push_back(*hit);
        }
    }
    return points;
}

bool VKMathUtil::getRectIntersect(const engine::Rect& rect, Vec2 point, float angle, Vec2& sideA, Vec2& sideB,
                                  Vec2& hit) const {
    Corners corners = cornersOf(rect);
    Vec2 end = rayEnd(point, angle);
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 p = corners[i], q = corners[(i + 1) % corners.size()];
        if (liesOn(point, p, q) || !segmentsIntersect(point, end, p, q)) {
            continue;
        }
        auto crossing = lineIntersection(point, end, p, q);
        if (!crossing) {
            continue;
        }
        hit = *crossing;
        float ray = normalizedAngle(angle);
        float forward = normalizedAngle(angleOf(q - p)), backward = normalizedAngle(angleOf(p - q));
        bool towardsQ = std::fabs(backward - ray) > std::fabs(forward - ray);
        sideA = towardsQ ? p : q;
        sideB = towardsQ ? q : p;
        return true;
    }
    return false;
}

bool VKMathUtil::getRectReflect(const engine::Rect& rect, Vec2 point, float angle, Vec2& hit,
                                float& reflected) const {
    Vec2 a, b;
    if (!getRectIntersect(rect, point, angle, a, b, hit)) {
        return false;
    }
    reflected = reflectAngle(angle, angleOf(b - a));
    return true;
}
