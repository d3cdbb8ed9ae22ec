// The FillAll hero: hops at the player's swipes, lights every tile it lands on and rides the
// tile it stands on. Swipes made during a hop wait in a queue and follow one by one.
#pragma once

#include <deque>

#include "Classes/scene/FillAll/FARoleSprite.h"

class FACubeSprite;

class FALeadSprite : public FARoleSprite {
public:
    static FALeadSprite* create() { return engine::create<FALeadSprite>(); }
    bool init();

    virtual bool getDead() const { return dead_; }
    virtual bool getPassed() const { return passed_; }
    virtual void setPassed(bool passed) { passed_ = passed; }

    /// Stands on a start tile of the present grid, at the start of every level.
    void start();
    /// A swipe towards a direction.
    void leadJump(FADirection direction);
    void jumpStart() override;
    void jumpEnd(GLPos target) override;
    void prepareForNextTurn() { riding_ = nullptr; }
    void runDead();

    void update(float dt) override;
    FACubeSprite* getRidingCube() const { return riding_; }
    const std::deque<FADirection>& getQueue() const { return queue_; }
    float getLeadScale() const { return leadScale_; }

protected:
    void showPose(engine::SpriteFrame* frame, bool mirrored) override;

private:
    GLPos drawStartPos() const;
    void followRiddenCube();

    FACubeSprite* riding_ = nullptr;  // a child of the grid
    std::deque<FADirection> queue_;
    bool dead_ = false;
    bool passed_ = false;
    float leadScale_ = 1;
};
