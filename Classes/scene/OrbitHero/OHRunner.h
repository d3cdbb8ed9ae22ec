// The OrbitHero runner: it spirals inward round the centre, one track a lap; a tap moves it
// one track outward, up to the outermost. Reaching the centre swallows it; a bone knocks it
// down.
#pragma once

#include "Classes/scene/OrbitHero/OHCircleBy.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"

class OHRunner : public GLRoleSprite {
public:
    static constexpr float kHeight = 80;  // x the unit
    static constexpr int kStartTrack = 3;
    static constexpr float kLapTime = 1.75f;
    static constexpr float kStartRotation = -15;
    static constexpr float kBodyFactor = 0.75f;
    static constexpr float kSwallowTime = 0.3f;
    static constexpr float kSwallowedGameOver = 0.5f;
    static constexpr float kHitScale = 1.35f;
    static constexpr float kDeadTurn = -30;
    static constexpr float kKnockedGameOver = 1.0f;

    static OHRunner* create() { return engine::create<OHRunner>(); }
    bool init();

    /// Starts the spiral from the top of track 3, a lap every 1.75 s.
    void startRun();
    /// Whether the lap began inside the outermost track. Halfway between the last two
    /// tracks, so that rounding never lets a tap reach a sixth.
    bool canAddRadius() const;
    /// One track outward, with its sound, when canAddRadius.
    void addRadius();
    /// The end of the spiral: the centre swallows the runner and the round ends.
    void goend();
    /// A bone knocks the runner down and the round ends.
    void dropDown();

    /// The spiral, kept after every action has stopped, since taps still ask it.
    OHCircleBy* getCircle() const { return circle_; }
    float getStartRadius() const { return startRadius_; }

private:
    float startRadius_ = 0;
    engine::Ref<OHCircleBy> circle_;
};
