// What the TwoRings hero and its balls share: the ring each is on, the knock that sends it
// flying off, the pulse of a hit and the shrinking that takes it away.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/TwoRings/TRMotionStreak.h"

class TRBaseDot : public GLSPrite {
public:
    static constexpr float kHitOutTime = 0.75f;  // at speed 1
    static constexpr float kHitOutDistance = 2000;
    static constexpr float kPulseTime = 0.075f;
    static constexpr int kRingTag = 2;  // the lap or the flight
    static constexpr float kBlastTime = 0.15f;
    static constexpr float kBlastGrowth = 2.5f;  // of the scale, added
    static constexpr float kStreakFade = 0.1f;
    static constexpr float kStreakSegment = 30;
    static constexpr float kStreakStroke = 96;

    /// Takes the dot and its trail out of the game.
    virtual void setDead();
    virtual bool getSmallCircle() const { return small_; }
    void setSmallCircle(bool small) { small_ = small; }

    /// Shoots the dot 2000 units away at `angle` (radians), slowing to rest in 0.75 / speed s.
    void showHitOut(float angle, float speed, bool remove);
    /// A pulse to one and a half times the scale and back.
    void extend();
    void runDisappear();
    /// A soft copy of the dot, in the dot's place and size, added beside it.
    engine::Sprite* getVagueSprite();
    /// The soft copy swells to three and a half times the size while it fades out.
    void runBlastEffect();
    /// A hidden trail in the layer, behind the dot; the dots of the game go without one.
    void initMotionStreak(engine::Color3B colour);
    /// Brings the trail, if any, to the dot's place.
    void updateForMotion(float dt);
    TRMotionStreak* getMotionStreak() const { return streak_.get(); }

protected:
    bool small_ = true;
    engine::Ref<TRMotionStreak> streak_;  // a child of the layer
};
