/*
 * Holds the start, stop and step logic that timed actions share.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    ++turn_;
}

void Action::stop() {
    target_ = nullptr;
    ++turn_;
}

void FiniteTimeAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

float FiniteTimeAction::advance(float dt) {
    if (isDone() || !target_) {
        return -1;
    }
    elapsed_ += dt;
    // A duration of 0 ends here, before the division below.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        float left = std::max(0.0f, elapsed_ - duration_);
        // Finishing comes before update, so if update starts the action anew, its cleared flag
        // stays cleared.
        finish();
        update(1.0f);
        return left;
    }
    update(elapsed_ / duration_);
    return -1;
}

}  // namespace engine
