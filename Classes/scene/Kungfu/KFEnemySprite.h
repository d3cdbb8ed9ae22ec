// An enemy of the Kungfu game: it hops in along one arm of the floor, one tile every half
// second, may be struck once it stands next to the hero and jumps onto the hero if not.
#pragma once

#include "Classes/scene/Kungfu/KFRoleSprite.h"

class KFEnemySprite : public KFRoleSprite {
public:
    /// Seconds of game time from the start of the walk until it may be struck, and until it kills.
    static constexpr float kCloserDelay = 1.1f;
    static constexpr float kWalkEndDelay = 1.58f;

    static KFEnemySprite* createWithDirection(GLDirection direction);
    virtual bool initWithDirection(GLDirection direction);
    virtual engine::Vec2 getStartPoint() const { return startPoint_; }
    virtual bool getCloser() const { return closer_; }
    GLDirection getDirection() const { return direction_; }

    /// Places the enemy beyond its arm and starts the hops.
    void startWalk();
    /// The last hop lands on the hero: it knocks the hero away unless the hero is down already.
    void walkEnd();
    /// Struck: flies off back the way it came, give or take 45 degrees, and goes.
    void hitOut();
    void runJumpAction(engine::FiniteTimeAction* hop);
    engine::FiniteTimeAction* jumpUp();
    engine::FiniteTimeAction* jumpDown();
    engine::FiniteTimeAction* jumpLeft();
    engine::FiniteTimeAction* jumpRight();

private:
    GLDirection direction_ = GLDirection::None;
    engine::Vec2 startPoint_;
    bool closer_ = false;
};
