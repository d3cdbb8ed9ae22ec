/*
 * Moves a node along a straight line with parabolic arcs on top, where the x offset can be folded
 * at a mirror set while the jump runs.
 */
#include "Classes/scene/TwoThree/TTJumpBy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using namespace engine;

bool TTJumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    initDuration(duration);
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    // With the mirror at the full distance nothing folds until setMirrorX moves it.
    mirrorX_ = delta.x;
    logDebug("start mirrorX:{:f}", mirrorX_);
    return true;
}

void TTJumpBy::start(Node* target) {
    IntervalAction::start(target);
    start_ = target->position();
}

void TTJumpBy::update(float t) {
    if (!target_) {
        return;
    }
    float arcs = t * float(jumps_);
    // f is the share of the current arc done; 4f(1 - f) is 0 at its ends and 1 midway.
    float f = arcs - std::floor(arcs);
    float h = delta_.x * t;
    // With delta x 340 and the mirror at 170, t 0.75 gives h 255, folded to 85.
    bool folds = (delta_.x > 0 && h - mirrorX_ > 0) || (delta_.x < 0 && h - mirrorX_ < 0);
    Vec2 offset{folds ? 2 * mirrorX_ - h : h, delta_.y * t + 4 * height_ * f * (1 - f)};
    if (hasAgainMirror_) {
        offset = againMirror_ * 2 - offset;
    }
    target_->setPosition(start_ + offset);
}

// Unlike clone, this does not carry the mirrors over.
TTJumpBy* TTJumpBy::reverse() const {
    return create(duration(), Vec2{-delta_.x, -delta_.y}, height_, jumps_);
}

TTJumpBy* TTJumpBy::clone() const {
    TTJumpBy* copy = create(duration(), delta_, height_, jumps_);
    copy->mirrorX_ = mirrorX_;
    copy->againMirror_ = againMirror_;
    copy->hasAgainMirror_ = hasAgainMirror_;
    return copy;
}
