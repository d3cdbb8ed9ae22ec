// A turn around a centre by an angle with a VarType profile, the radius changing evenly
// from a start to an end radius (or held fixed), optionally turning the target as it goes.
// Angles are in degrees and grow clockwise, as the engine's rotation does.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/VKVarProfile.h"
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class VKCircleVarBy : public engine::IntervalAction {
public:
    using VarType = ::VarType;
    /// Receives the target and its angle in degrees, in place of setting its rotation.
    using RotationCallback = std::function<void(engine::Node*, float)>;

    static VKCircleVarBy* create(float duration, engine::Vec2 centre, float startRadius, float endRadius,
                                 float angle, VarType type);
    bool init(float duration, engine::Vec2 centre, float startRadius, float endRadius, float angle,
              VarType type);
    VKCircleVarBy* clone() const;
    VKCircleVarBy* reverse() const;

    /// Holds the radius at `radius` from now on and puts the target on it at once.
    void usingChangingRadius(float radius);
    void resetRadius(float radius);

    void start(engine::Node* target) override;
    void update(float t) override;

    virtual bool getChangeRotation() const { return changeRotation; }
    virtual void setChangeRotation(bool on) { changeRotation = on; }
    virtual const RotationCallback& getChangeRotationFunc() const { return rotationCallback_; }
    virtual void setChangeRotationFunc(RotationCallback callback) { rotationCallback_ = std::move(callback); }

private:
    float radiusAt(float angle) const;
    void place(float angle, float radius);
    VKCircleVarBy* copyWithAngle(float angle) const;

    float angle_ = 0;
    VarType type_ = VarType::Uniform;
    VKVarProfile profile_;  // in radians
    float startAngle_ = 0;
    engine::Vec2 centre_;
    float startRadius_ = 0, endRadius_ = 0;
    bool radiusFixed_ = false;
    float fixedRadius_ = 0;
    bool changeRotation = false;
    RotationCallback rotationCallback_;
};
