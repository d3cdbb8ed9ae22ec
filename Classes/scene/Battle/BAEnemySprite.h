// An enemy of the Battle game: a monster that bounces at random at the right of the field,
// its bounces stacking, and shoots bombs to the left when its group picks it.
#pragma once

#include "Classes/scene/Battle/BARoleSprite.h"

class BABulletSprite;

class BAEnemySprite : public BARoleSprite {
public:
    static constexpr float kHeight = 120;
    static constexpr float kMuzzle = 100;  // how far left of its centre a bomb starts

    static BAEnemySprite* create() { return engine::create<BAEnemySprite>(); }
    using BARoleSprite::init;
    bool init();

    /// Jumps unless that would reach the thorns, then waits a random while and tries again.
    void startJumpAuto(float dt = 0);
    void jumpAutoDealy(float dt);
    void shootBullet(float speed);
    /// A bomb whose path bends towards the hero; the group shoots straight ones only.
    void shootCurve(float speed);
    /// Leaves the field and its group a moment later; a second hit changes nothing.
    void runDead();
    bool isDead() const { return dead_; }
    float getBulletSpeed() const { return bulletSpeed_; }

private:
    void removeEnemySprite(float dt);
    /// A new enemy bomb in the bomb parent, and its start 100 to this enemy's left there.
    engine::Vec2 addBullet(BABulletSprite*& bullet, float speed);

    float bulletSpeed_ = 0;
    bool dead_ = false;
};
