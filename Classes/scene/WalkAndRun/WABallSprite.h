// A ball in the hero's way in the WalkAndRun game, in one of three patterns: bouncing up
// and down, swelling and shrinking while it turns, or an unseen centre that two balls circle.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class WABallSprite : public GLSPrite {
public:
    static constexpr int kBallTag = kHazardTag;
    enum Pattern : int { Bouncing = 0, Swelling = 1, DoubleStar = 2, PatternCount = 3 };

    static WABallSprite* create() { return engine::create<WABallSprite>(); }
    bool init();

    virtual float getPreWorldPosx() const { return preWorldPosx; }
    virtual void setPreWorldPosx(float x) { preWorldPosx = x; }
    virtual bool getTarget() const { return target; }
    virtual void setTarget(bool on) { target = on; }
    /// How far right of its x the ball reaches.
    virtual float getActiveLength() const { return activeLength; }

    /// A fresh start in the pattern, from where the ball was placed.
    void resetStatus(int pattern);
    void runUpDownAction();
    void runExpandAction();
    void runShuangxing();
    int getPattern() const { return pattern_; }
    /// The bounce's height and the time of its way up, which is also that of its way down.
    float getBounceHeight() const { return bounceHeight_; }
    float getBounceHalfTime() const { return bounceHalfTime_; }

private:
    float preWorldPosx = 0;
    bool target = false;
    float activeLength = 0;
    int pattern_ = Bouncing;
    float bounceHeight_ = 0, bounceHalfTime_ = 0;
};
