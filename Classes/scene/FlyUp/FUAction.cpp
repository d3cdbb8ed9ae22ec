/*
 * Runs the base parabola first and then corrects only the target's x, so the height of the throw
 * is untouched by a bound.
 */
#include "Classes/scene/FlyUp/FUAction.h"

#include "engine/scene/Node.h"

bool FUParabola::init(float duration, float width, float height, float startFraction, float endFraction,
                      float limitFraction, float leftBound, float rightBound, BoundCallback callback) {
    VKParabola::init(duration, width, height, startFraction, endFraction, limitFraction);
    setBounds(leftBound, rightBound, std::move(callback));
    return true;
}

void FUParabola::setBounds(float leftBound, float rightBound, BoundCallback callback) {
    leftBound_ = leftBound;
    rightBound_ = rightBound;
    callback_ = std::move(callback);
}

void FUParabola::update(float t) {
    VKParabola::update(t);
    if (!target_) {
        return;
    }
    const float x = target_->positionX();
    const bool left = x < leftBound_;
    if (!left && x <= rightBound_) {
        return;
    }
    // With a right bound of 700, a point at 730 comes back to 670. One mirroring is enough only
    // while the overshoot is smaller than the distance between the bounds.
    target_->setPositionX(left ? 2 * leftBound_ - x : 2 * rightBound_ - x);
    if (callback_) {
        callback_(left);
    }
}
