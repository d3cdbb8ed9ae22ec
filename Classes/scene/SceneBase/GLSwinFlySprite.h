// The propeller fan on a flying hero's back: it spins for ever and can fly off alone.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/actions/Flow.h"

class GLRoleSprite;

class GLSwinFlySprite : public GLSPrite {
public:
    static GLSwinFlySprite* create(GLRoleSprite* hero) { return engine::create<GLSwinFlySprite>(hero); }
    virtual bool init(GLRoleSprite* hero);
    virtual GLRoleSprite* getRoleSprite() const { return hero_; }

    /// Sits on the hero's back, on the side that its flip asks for.
    void adjustPosition();
    /// Leaves the hero for its parent, keeping its place on screen, and flies by
    /// (target - its position), speeding up, then disappears.
    void flyAway(float duration, engine::Vec2 target);

private:
    engine::Ref<engine::Speed> spin_;
    GLRoleSprite* hero_ = nullptr;  // the fan's parent while it is on its back
};
