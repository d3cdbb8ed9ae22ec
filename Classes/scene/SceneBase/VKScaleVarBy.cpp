/*
 * Changes a node's scale by evaluating one speed profile per axis and adding the results to the
 * scale read at start. Each update is worked out afresh from that base, so rounding does not build
 * up from frame to frame.
 */
#include "Classes/scene/SceneBase/VKScaleVarBy.h"

#include "engine/scene/Node.h"

VKScaleVarBy* VKScaleVarBy::create(float duration, float change, VarType type) {
    return engine::create<VKScaleVarBy>(duration, change, change, type);
}

VKScaleVarBy* VKScaleVarBy::create(float duration, float changeX, float changeY, VarType type) {
    return engine::create<VKScaleVarBy>(duration, changeX, changeY, type);
}

bool VKScaleVarBy::init(float duration, float changeX, float changeY, VarType type) {
    initDuration(duration);
    changeX_ = changeX;
    changeY_ = changeY;
    type_ = type;
    profileX_ = VKVarProfile::make(type, changeX, this->duration());
    profileY_ = VKVarProfile::make(type, changeY, this->duration());
    return true;
}

void VKScaleVarBy::start(engine::Node* target) {
    IntervalAction::start(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void VKScaleVarBy::update(float t) {
    if (target_) {
        double elapsed = double(t) * duration();
        // The change is added, not multiplied: from a scale of 2, a change of 0.5 ends at 2.5.
        target_->setScale(startX_ + float(profileX_.distanceAt(elapsed)),
                          startY_ + float(profileY_.distanceAt(elapsed)));
    }
}
