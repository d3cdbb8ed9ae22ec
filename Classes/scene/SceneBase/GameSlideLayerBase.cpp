/*
 * Turns a finished touch into touchFunc or slideDirection, by the distance between its start and
 * its end. The angle is brought into [0, 2 pi) before the mode's function picks a sector.
 */
#include "Classes/scene/SceneBase/GameSlideLayerBase.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

GLDirection fourWays(double a) {
    // The right-hand sector straddles angle 0, so it is two ranges joined by "or".
    if (a >= 7 * kPi / 4 || a < kPi / 4) {
        return GLDirection::Right;
    }
    if (a < 3 * kPi / 4) {
        return GLDirection::Up;
    }
    return a < 5 * kPi / 4 ? GLDirection::Left : GLDirection::Down;
}

GLDirection allButDown(double a) {
    // Right runs from 270 degrees through 0 to 60, up from 60 to 120, and left takes the rest.
    if (a >= 3 * kPi / 2 || a < kPi / 3) {
        return GLDirection::Right;
    }
    return a < 2 * kPi / 3 ? GLDirection::Up : GLDirection::Left;
}

GLDirection sideways(double a) {
    return a >= 3 * kPi / 2 || a < kPi / 2 ? GLDirection::Right : GLDirection::Left;
}

}  // namespace

GLDirection GameSlideLayerBase::directionForAngle(float a, int slideMode) {
    switch (slideMode) {
        case 0:
            return fourWays(a);
        case 1:
            return allButDown(a);
        default:
            return sideways(a);
    }
}

bool GameSlideLayerBase::eventTouchBegan(engine::Touch& touch) {
    touchStart_ = touch.location;
    return true;
}

void GameSlideLayerBase::eventTouchEnded(engine::Touch& touch) {
    engine::Vec2 d = touch.location - touchStart_;
    if (d.length() <= kTapDistance) {
        touchFunc();
        return;
    }
    float a = std::atan2(d.y, d.x);
    // atan2 answers down to -pi; a straight downward swipe, -pi/2, becomes 3 pi/2.
    if (a < 0) {
        a += 2 * std::numbers::pi_v<float>;
    }
    slideDirection(directionForAngle(a, slideMode_));
}
