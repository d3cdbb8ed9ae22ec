// The hero of the Battle game: it bounces for ever at the left of the screen and shoots a
// bomb to the right every second; between turns it hops forward to the next field.
#pragma once

#include "Classes/scene/Battle/BARoleSprite.h"

class BALeadSprite : public BARoleSprite {
public:
    static constexpr float kHeight = 120;
    static constexpr float kScreenX = 150;
    static constexpr float kShotInterval = 1;

    static BALeadSprite* create() { return engine::create<BALeadSprite>(); }
    using BARoleSprite::init;
    bool init();

    /// A bounce, and a bomb every second.
    void start();
    void shootBullet(float dt);
    /// Stops shooting and heads for the next field as soon as it is on the ground.
    void prepareToJumpToNextPoint();
    /// Five hops forward across the field, then the next turn.
    void jumpToNextPoint();
    /// Bounces again, or hops on while a new turn is being prepared.
    void downToGround() override;
    void runDead();

    virtual bool getDead() const { return dead_; }
    virtual int getBulletNumber() const { return bulletNumber_; }

private:
    bool dead_ = false;
    int bulletNumber_ = 0;
};
