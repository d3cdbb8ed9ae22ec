/*
 * Normalises angles by whole turns and reflects directions with the help of that; angleOf and
 * direction convert without normalising.
 */
#include "Classes/util/AngleMath.h"

#include <cmath>

namespace {

// Beyond this many radians, whole turns are taken off at once rather than one by one.
constexpr double kManyTurns = 1e6;

}  // namespace

void normalizeAngle(float& angle) {
    double value = angle;
    // An infinite value would never leave the loops below, as taking a turn off it changes
    // nothing.
    if (!std::isfinite(value)) {
        return;
    }
    if (std::fabs(value) > kManyTurns) {
        value = std::fmod(value, kTwoPi);
    }
    while (value > kTwoPi) {
        value -= kTwoPi;
    }
    while (value < 0) {
        value += kTwoPi;
    }
    angle = static_cast<float>(value);
}

float normalizedAngle(double angle) {
    auto value = static_cast<float>(angle);
    normalizeAngle(value);
    return value;
}

float angleOf(engine::Vec2 v) {
    return std::atan2(v.y, v.x);
}

engine::Vec2 direction(double angle) {
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// In degrees, 45 on an edge at 0 gives normal -90 and reversed 225, so -180 - 225 = -405, the same
// direction as -45. The result is not normalised; the opposite normal would change it by one whole
// turn only.
float reflectAngle(float angle, float edge) {
    normalizeAngle(angle);
    normalizeAngle(edge);
    double normal = angle > edge ? edge - kHalfPi : edge + kHalfPi;
    float reversed = normalizedAngle(angle + kPi);
    return static_cast<float>(2 * normal - reversed);
}
