// A change of scale, each axis by its own amount, whose speed follows a VarType profile.
#pragma once

#include "Classes/scene/SceneBase/VKVarProfile.h"
#include "engine/actions/Action.h"

class VKScaleVarBy : public engine::IntervalAction {
public:
    using VarType = ::VarType;

    static VKScaleVarBy* create(float duration, float change, VarType type);
    static VKScaleVarBy* create(float duration, float changeX, float changeY, VarType type);
    bool init(float duration, float changeX, float changeY, VarType type);
    VKScaleVarBy* clone() const { return create(duration(), changeX_, changeY_, type_); }
    // Negates the amounts but keeps the type, so an accelerating change also accelerates on the
    // way back instead of playing mirrored in time.
    VKScaleVarBy* reverse() const { return create(duration(), -changeX_, -changeY_, type_); }

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    // Amounts added to the scale, not factors.
    float changeX_ = 0, changeY_ = 0;
    VarType type_ = VarType::Uniform;
    VKVarProfile profileX_, profileY_;
    // Overwritten by start(); update() adds the profiles' distances to them.
    float startX_ = 1, startY_ = 1;
};
