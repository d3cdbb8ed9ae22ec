/*
 * Turns a node by adding a profiled distance to the rotation it had at start, so init must fix the
 * speeds and start the base before update runs.
 */
#include "Classes/scene/SceneBase/VKRotateVarBy.h"

#include <numbers>

#include "engine/scene/Node.h"

namespace {
constexpr double kDegrees = 180 / std::numbers::pi;
}

VKRotateVarBy* VKRotateVarBy::create(float duration, float angle, VarType type) {
    return engine::create<VKRotateVarBy>(duration, angle, type);
}

bool VKRotateVarBy::init(float duration, float angle, VarType type) {
    initDuration(duration);
    angle_ = angle;
    type_ = type;
    // The profile takes radians, from the same stored duration that update multiplies t by.
    profile_ = VKVarProfile::make(type, angle / kDegrees, this->duration());
    return true;
}

void VKRotateVarBy::start(engine::Node* target) {
    IntervalAction::start(target);
    startRotation_ = target->rotation();
}

void VKRotateVarBy::update(float t) {
    if (target_) {
        double elapsed = double(t) * duration();
        // With 90 degrees accelerating over 2 seconds, t = 0.5 adds a quarter, 22.5.
        target_->setRotation(startRotation_ + float(profile_.distanceAt(elapsed) * kDegrees));
    }
}
