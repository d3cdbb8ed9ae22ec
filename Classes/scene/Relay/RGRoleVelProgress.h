// The Relay runner's charge: it grows from 5 % to full in 0.8 s while a finger is down and
// shows only through the dotted preview of the jump and its sound; the gauge itself stays
// hidden.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class ProgressTimer;
}
class RGRoleSprite;

class RGRoleVelProgress : public GLNode {
public:
    static constexpr float kChargeTime = 0.8f;
    static constexpr float kFirstPercent = 5;
    static constexpr float kTick = 0.04f;

    static RGRoleVelProgress* create(RGRoleSprite* role) { return engine::create<RGRoleVelProgress>(role); }
    using GLNode::init;
    bool init(RGRoleSprite* role);
    void onExit() override;

    void startProgress();
    void stopProgress();
    /// The charge, 0 to 1.
    float getPercentage() const;
    void setPercentage(float percent);
    void updateParTrack(float dt);
    void updateSound(float dt);

private:
    RGRoleSprite* role_ = nullptr;            // the parent
    engine::ProgressTimer* timer_ = nullptr;  // a child
};
