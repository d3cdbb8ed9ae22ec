/*
 * Carries a node along a parabola, with fractions of the curve's width marking where the run
 * starts, where it ends and where sideways movement stops. The second create works these out from
 * a landing point and an apex height. Horizontal progress is linear in time, and the height
 * follows from it.
 */
#include "Classes/scene/SceneBase/VKParabola.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using engine::Vec2;

VKParabola* VKParabola::create(float duration, float width, float height, float startFraction,
                               float endFraction) {
    return engine::create<VKParabola>(duration, width, height, startFraction, endFraction, endFraction);
}

VKParabola* VKParabola::create(float duration, Vec2 target, float height, int times) {
    // The fall from the apex takes the share of the time that makes both halves one curve.
    float drop = height - target.y;
    // A target at or above the apex height leaves no fall, so the whole duration goes into the
    // rise.
    float downTime = drop > 0 ? duration / (std::sqrt(height / drop) + 1) : 0;
    float upTime = duration - downTime;
    float landing = upTime > 0 ? duration / (2 * upTime) : 1;
    // For 3 seconds, height 100 and target (60, 75), the fall takes 1 second and the rise 2;
    // landing is 0.75 and the width 80, and 0.75 * 80 gives back 60.
    float width = duration > 0 ? 2 * target.x * upTime / duration : 0;
    // Duration and end fraction grow together, which keeps the pace, while the sideways limit
    // stays at the landing point.
    return engine::create<VKParabola>(times * duration, width, height, 0.f, times * landing, landing);
}

bool VKParabola::init(float duration, float width, float height, float startFraction, float endFraction,
                      float limitFraction) {
    engine::check(startFraction <= endFraction, "initWithDuration");
    initCurve(duration, width, height, startFraction, endFraction, limitFraction);
    return true;
}

void VKParabola::initCurve(float duration, float width, float height, float startFraction, float endFraction,
                           float limitFraction) {
    initDuration(duration);
    width_ = width;
    height_ = height;
    startFraction_ = startFraction;
    endFraction_ = endFraction;
    limitFraction_ = limitFraction;
    apexX_ = width / 2;
    // Width 200 and height 50 give -0.005, a drop of 50 at 100 units from the apex. A zero width
    // would divide by zero.
    curvature_ = apexX_ != 0 ? -height / (apexX_ * apexX_) : 0;
}

VKParabola* VKParabola::clone() const {
    return engine::create<VKParabola>(duration(), width_, height_, startFraction_, endFraction_,
                                      limitFraction_);
}

void VKParabola::start(engine::Node* target) {
    IntervalAction::start(target);
    origin_ = target->position();
    if (startFraction_ > 0) {
        float x = startFraction_ * width_;
        // Moves the origin back to the foot of the curve, so that a run starting partway along
        // begins where the node stands.
        origin_ -= Vec2{x, heightAt(x)};
    }
}

void VKParabola::update(float t) {
    if (!target_ || duration() <= 0) {
        return;
    }
    float x = width_ * startFraction_ + t * (width_ * endFraction_ - width_ * startFraction_);
    float limit = width_ * limitFraction_;
    // Compares magnitudes because the width is negative for a target on the left.
    float shown = std::fabs(x) > std::fabs(limit) ? limit : x;
    // The height uses the unlimited x, so past the limit the node goes straight down instead of
    // stopping.
    target_->setPosition(origin_.x + shown, origin_.y + heightAt(x));
}
