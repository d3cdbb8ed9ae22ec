/*
 * Moves a node along a direction by the distance that a speed profile gives for the elapsed time.
 * The profile comes either from an offset and a duration, or directly from two speeds and an
 * acceleration, which then decide the duration. VKMoveVarTo reuses all of this and only supplies
 * its offset later, when it starts and the node's position is known.
 */
#include "Classes/scene/SceneBase/VKMoveVarBy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using engine::Vec2;

VKMoveVarBy* VKMoveVarBy::create(float duration, Vec2 offset, VarType type) {
    return engine::create<VKMoveVarBy>(duration, offset, type);
}

VKMoveVarBy* VKMoveVarBy::create(float startSpeed, float endSpeed, float acceleration, Vec2 direction) {
    return engine::create<VKMoveVarBy>(startSpeed, endSpeed, acceleration, direction);
}

bool VKMoveVarBy::init(float duration, Vec2 offset, VarType type) {
    initDuration(duration);
    type_ = type;
    // Comes last, because setOffset builds the profile from the type and the duration.
    setOffset(offset);
    return true;
}

bool VKMoveVarBy::init(float startSpeed, float endSpeed, float acceleration, Vec2 direction) {
    // No acceleration would never reach the end speed: such a move covers nothing.
    float duration = acceleration != 0 ? (endSpeed - startSpeed) / acceleration : 0;
    // Speeds 100 and 300 at an acceleration of 50 take 4 seconds. The acceleration must have the
    // sign of the speed change, or the duration comes out negative.
    initDuration(duration);
    profile_ = {startSpeed, acceleration};
    // Not normalised: the direction should have length 1, as any other length scales the distance
    // covered. With the signs dropped, (-1, 0) moves like (1, 0), and only the sign of the speed
    // decides which way the node goes.
    direction_ = {std::fabs(direction.x), std::fabs(direction.y)};
    engine::logDebug(
        "startVelocity:{:f}  endVelocity:{:f}  acceleration:{:f} duration:{:f}  unitPosition:({:f}, {:f})",
        startSpeed, endSpeed, acceleration, duration, direction.x, direction.y);
    return true;
}

void VKMoveVarBy::setOffset(Vec2 offset) {
    float length = offset.length();
    // An offset of no length has no direction; the zero vector avoids a division by zero and keeps
    // the node in place.
    direction_ = length > 0 ? offset / length : Vec2{};
    profile_ = VKVarProfile::make(type_, length, duration());
}

void VKMoveVarBy::copySettingsTo(VKMoveVarBy& other) const {
    other.speedCallback_ = speedCallback_;
    other.axisMode_ = axisMode_;
}

void VKMoveVarBy::start(engine::Node* target) {
    IntervalAction::start(target);
    startPosition_ = target->position();
    curDuration_ = curVelocity_ = curDistance_ = 0;
}

void VKMoveVarBy::update(float t) {
    if (!target_) {
        return;
    }
    double elapsed = double(t) * duration();
    curDuration_ = float(elapsed);
    curVelocity_ = float(profile_.speedAt(elapsed));
    curDistance_ = float(profile_.distanceAt(elapsed));
    if (speedCallback_) {
        // One negative component is enough: an offset of (30, -40) reports its speed as negative.
        // The getters already hold this step's values when the callback runs.
        bool backwards = direction_.x < 0 || direction_.y < 0;
        speedCallback_(backwards ? -curVelocity_ : curVelocity_);
    }
    write(startPosition_ + direction_ * curDistance_);
}

void VKMoveVarBy::write(Vec2 position) {
    switch (axisMode_) {
        case AxisMode::Both:
            target_->setPosition(position);
            break;
        case AxisMode::XOnly:
            target_->setPositionX(position.x);
            break;
        case AxisMode::YOnly:
            target_->setPositionY(position.y);
            break;
    }
}

VKMoveVarTo* VKMoveVarTo::create(float duration, Vec2 target, VarType type) {
    return engine::create<VKMoveVarTo>(duration, target, type);
}

bool VKMoveVarTo::init(float duration, Vec2 target, VarType type) {
    // The zero offset is a placeholder; this call is for storing the duration and the type, which
    // setOffset needs at the start.
    VKMoveVarBy::init(duration, Vec2{}, type);
    end_ = target;
    return true;
}

VKMoveVarTo* VKMoveVarTo::clone() const {
    VKMoveVarTo* copy = create(duration(), end_, varType());
    // The callback and the axis mode are not arguments of create, so they are carried over
    // separately.
    copySettingsTo(*copy);
    return copy;
}

void VKMoveVarTo::start(engine::Node* target) {
    VKMoveVarBy::start(target);
    // Aims from where the node stands now, so a restart from another place heads for the same
    // point.
    setOffset(end_ - target->position());
}
