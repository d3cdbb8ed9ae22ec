// A turn by an angle (degrees, clockwise) whose speed follows a VarType profile.
#pragma once

#include "Classes/scene/SceneBase/VKVarProfile.h"
#include "engine/actions/Action.h"

class VKRotateVarBy : public engine::IntervalAction {
public:
    using VarType = ::VarType;

    static VKRotateVarBy* create(float duration, float angle, VarType type);
    bool init(float duration, float angle, VarType type);
    VKRotateVarBy* clone() const { return create(duration(), angle_, type_); }
    VKRotateVarBy* reverse() const { return create(duration(), -angle_, type_); }

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0;
    VarType type_ = VarType::Uniform;
    VKVarProfile profile_;  // in radians
    float startRotation_ = 0;
};
