// A flying hero with a spinning fan on its back.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GLSwinFlySprite.h"

class GLRoleFlySprite : public GLRoleSprite {
public:
    static GLRoleFlySprite* create(float height, AnimType type) {
        return engine::create<GLRoleFlySprite>(height, type);
    }
    using GLRoleSprite::init;
    virtual bool init(float height, AnimType type);

    /// A box over hero and fan whose top is a unit narrower on each side.
    void tiePhysicsBody(GLBitmask bitmask, int tag);
    void setFlyFlippedX(bool flipped);
    /// Flies to the far side of the window and back, for ever, under the movement tag.
    void runRecycleForReady();
    GLSwinFlySprite* getSwinFlySprite() const { return fan_; }

    static constexpr float kReadySpeed = 400;  // units per second

private:
    /// Held, so that a fan that has flown away is still safe to ask.
    engine::Ref<GLSwinFlySprite> fan_;
};
