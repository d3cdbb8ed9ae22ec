/*
 * Moves a node to a point under constant acceleration. At start it measures the offset on the
 * chosen axes, and computeProfile turns distance and duration into a start speed and an
 * acceleration. Each update then places the node from the elapsed time alone, so no error builds
 * up from step to step.
 */
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using engine::Vec2;

VKMoveSpeedUp* VKMoveSpeedUp::create(float duration, Vec2 end, MoveType type, std::function<void()> onEnd,
                                     std::function<void()> onStart, float startSpeed, int axis) {
    return engine::create<VKMoveSpeedUp>(duration, end, type, std::move(onEnd), std::move(onStart),
                                         startSpeed, axis);
}

bool VKMoveSpeedUp::init(float duration, Vec2 end, MoveType type, std::function<void()> onEnd,
                         std::function<void()> onStart, float startSpeed, int axis) {
    initDuration(duration);
    end_ = end;
    type_ = type;
    onEnd_ = std::move(onEnd);
    onStart_ = std::move(onStart);
    givenStartSpeed_ = startSpeed;
    axis_ = axis;
    return true;
}

void VKMoveSpeedUp::changeEndpointAndDuration(Vec2 end, float duration) {
    end_ = end;
    initDuration(duration);
}

Vec2 VKMoveSpeedUp::offsetTo(Vec2 end) const {
    Vec2 offset = end - startPosition_;
    switch (axis_) {
        case AxisX:
            return {offset.x, 0};
        case AxisY:
            return {0, offset.y};
        default:
            return offset;
    }
}

void VKMoveSpeedUp::computeProfile() {
    double time = duration();
    // The marker is an ordinary float, so a start speed of exactly -1 counts as none given.
    bool given = givenStartSpeed_ != kNoStartSpeed;
    double speed = given ? givenStartSpeed_ : 0;
    if (time <= 0 || distance_ == 0) {
        // Nothing to cover, or no time to cover it in: the move stays where it starts.
        acceleration_ = startSpeed_ = 0;
        return;
    }
    // Solves distance = speed * time + a * time² / 2. For 100 units in 2 seconds, no given speed
    // makes a = 50, while a given 80 makes (100 - 160) / 2 = -30, slowing to 20 by the end.
    acceleration_ = given ? (distance_ - speed * time) / (time * time / 2) : 2 * distance_ / (time * time);
    startSpeed_ = speed;
    if (type_ == MoveType::SlowDown) {
        if (!given) {
            // The speed-up run mirrored: 100 units in 2 seconds start at speed 100 and lose 50 a
            // second, down to 0. With a given speed the formula above has already set the sign.
            acceleration_ = -acceleration_;
            startSpeed_ = 2 * distance_ / time;
        }
        engine::logDebug("MoveTypeSlowDown velocity:{:f}", startSpeed_);
    } else if (type_ != MoveType::SpeedUp) {
        // A uniform move takes its speed from distance and time and ignores a given one.
        acceleration_ = 0;
        startSpeed_ = distance_ / time;
    }
}

void VKMoveSpeedUp::start(engine::Node* target) {
    IntervalAction::start(target);
    startPosition_ = target->position();
    // The order matters: the offset needs the start position, and the profile needs the distance.
    // The start callback runs last, with all of it ready.
    offset_ = offsetTo(end_);
    distance_ = offset_.length();
    curVelocity_ = curDuration_ = 0;
    computeProfile();
    if (onStart_) {
        onStart_();
    }
}

void VKMoveSpeedUp::update(float t) {
    // Time runs on while held, so on release the node jumps to where it would have been by then. A
    // hold that lasts through the final step also skips the end callback.
    if (stopped_ || !target_) {
        return;
    }
    double elapsed = double(t) * duration();
    curDuration_ = float(elapsed);
    curVelocity_ = float(startSpeed_ + acceleration_ * elapsed);
    // A move of no length skips the division by the distance but still reaches the end callback.
    if (distance_ > 0) {
        double covered = startSpeed_ * elapsed + acceleration_ * elapsed * elapsed / 2;
        Vec2 position = startPosition_ + offset_ * float(covered / distance_);
        // Writing a single coordinate leaves the other free for another action.
        if (axis_ == AxisX) {
            target_->setPositionX(position.x);
        } else if (axis_ == AxisY) {
            target_->setPositionY(position.y);
        } else {
            target_->setPosition(position);
        }
    }
    if (t == 1 && onEnd_) {
        onEnd_();
    }
}
