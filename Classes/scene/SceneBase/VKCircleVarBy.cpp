/*
 * Swings a node around a centre, keeping angles in clockwise degrees while the profile works in
 * radians. On each step update asks the profile for the angle covered, adds it to the angle found
 * by start, and has place turn angle and radius into a position. A fixed radius, once set, takes
 * precedence over the start and end radii.
 */
#include "Classes/scene/SceneBase/VKCircleVarBy.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

using engine::Vec2;

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

/// The clockwise angle, in degrees, of a point seen from a centre.
float clockwiseAngle(Vec2 point, Vec2 centre) {
    // atan2 grows counterclockwise, hence the minus: a point straight above the centre gives -90,
    // one to its right 0.
    Vec2 d = point - centre;
    return float(-std::atan2(d.y, d.x) * kDegrees);
}

}  // namespace

VKCircleVarBy* VKCircleVarBy::create(float duration, Vec2 centre, float startRadius, float endRadius,
                                     float angle, VarType type) {
    return engine::create<VKCircleVarBy>(duration, centre, startRadius, endRadius, angle, type);
}

bool VKCircleVarBy::init(float duration, Vec2 centre, float startRadius, float endRadius, float angle,
                         VarType type) {
    initDuration(duration);
    centre_ = centre;
    startRadius_ = startRadius;
    endRadius_ = endRadius;
    angle_ = angle;
    type_ = type;
    // The profile takes radians, so 90 degrees go in as about 1.57. The parameter hides the method
    // of the same name, hence this->.
    profile_ = VKVarProfile::make(type, angle / kDegrees, this->duration());
    return true;
}

VKCircleVarBy* VKCircleVarBy::copyWithAngle(float angle) const {
    // Going through create rebuilds the profile for the new angle; the settings that create does
    // not take are copied by hand below, and a new setting must be added there too.
    VKCircleVarBy* copy = create(duration(), centre_, startRadius_, endRadius_, angle, type_);
    copy->radiusFixed_ = radiusFixed_;
    copy->fixedRadius_ = fixedRadius_;
    copy->changeRotation = changeRotation;
    copy->rotationCallback_ = rotationCallback_;
    return copy;
}

VKCircleVarBy* VKCircleVarBy::clone() const {
    return copyWithAngle(angle_);
}

VKCircleVarBy* VKCircleVarBy::reverse() const {
    return copyWithAngle(-angle_);
}

void VKCircleVarBy::usingChangingRadius(float radius) {
    radiusFixed_ = true;
    fixedRadius_ = radius;
    // Without a target only the values are stored, and later steps pick them up through radiusAt.
    if (target_) {
        place(clockwiseAngle(target_->position(), centre_), radius);
    }
}

void VKCircleVarBy::resetRadius(float radius) {
    startRadius_ = endRadius_ = radius;
}

void VKCircleVarBy::start(engine::Node* target) {
    IntervalAction::start(target);
    startAngle_ = clockwiseAngle(target->position(), centre_);
    // With no duration the node stays where it is, as update does nothing then either.
    if (duration() > 0) {
        place(startAngle_, startRadius_);
    }
}

float VKCircleVarBy::radiusAt(float angle) const {
    if (radiusFixed_) {
        return fixedRadius_;
    }
    // Guards the division by the angle below.
    if (angle_ == 0) {
        return startRadius_;
    }
    return startRadius_ + angle / angle_ * (endRadius_ - startRadius_);
}

void VKCircleVarBy::place(float angle, float radius) {
    // The inverse of clockwiseAngle: -90 degrees becomes +π/2, straight above the centre.
    double radians = -angle / kDegrees;
    target_->setPosition(centre_ + Vec2{float(std::cos(radians)), float(std::sin(radians))} * radius);
}

void VKCircleVarBy::update(float t) {
    if (!target_ || duration() <= 0) {
        return;
    }
    double elapsed = double(t) * duration();
    float angle = startAngle_ + float(profile_.distanceAt(elapsed) * kDegrees);
    place(angle, radiusAt(angle));
    // The target's position setter may have stopped this action.
    if (!changeRotation || !target_) {
        return;
    }
    if (rotationCallback_) {
        rotationCallback_(target_, angle);
    } else {
        target_->setRotation(angle);
    }
}
