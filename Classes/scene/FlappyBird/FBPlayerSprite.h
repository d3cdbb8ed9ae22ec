// The pipe game's hero: it stays at one x while the world scrolls; each tap throws it 200
// up, after which it falls like a body under gravity until it lands on the ground and dies.
#pragma once

#include "Classes/scene/SceneBase/GLRoleFlySprite.h"

class FBPlayerSprite : public GLRoleFlySprite {
public:
    static constexpr float kHeight = 120;
    static constexpr float kX = 300;
    static constexpr float kFlap = 200;
    static constexpr float kGroundTop = 400;

    static FBPlayerSprite* create() { return engine::create<FBPlayerSprite>(); }
    using GLRoleFlySprite::init;
    bool init();

    /// The middle of the air above the ground.
    static engine::Vec2 startPosition();
    /// Free fall, scaled so that a fall of 1.5 window heights takes a second.
    static float fallTime(float height);

    void flappy();
    /// Lands on the ground: dead, and the round ends soon after.
    void dropGround();
    void crashToObstacle();
};
