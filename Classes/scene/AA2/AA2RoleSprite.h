// A figure of the AA2 game: a small hero facing the player while it waits in the queue, a
// long pin with the hero at its end once it is stuck in the disc.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class AA2RoleSprite : public GLRoleSprite {
public:
    static AA2RoleSprite* create() { return engine::create<AA2RoleSprite>(); }
    bool init();

    static constexpr float kHeight = 52.5f;
    static constexpr float kHandHeight = 270;  // the pin's length, from the disc's rim outwards

    /// The stuck pose, scaled to the pin's length.
    void runHand();
    void runStand();
    void runWalk() {}
    void runFly() {}
    /// The hit figure falls out of the window; the round ends when it is gone.
    void dropAway();
};
