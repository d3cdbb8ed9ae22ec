// A white ball of TwoRings: it flies in from beyond the screen's edge onto a ring and laps it
// more slowly than the hero; a hero in flight or powered knocks it away.
#pragma once

#include "Classes/scene/TwoRings/TRBaseDot.h"

class TREnemyDot : public TRBaseDot {
public:
    static TREnemyDot* create() { return engine::create<TREnemyDot>(); }
    bool init();

    static constexpr int kTag = 3;
    static constexpr float kEnterTime = 1.5f;
    static constexpr float kSmallDrawn = 48;  // drawn radius on the small ring
    static constexpr float kBigDrawn = 75;
    static constexpr float kHitSpeed = 1.2f;
    static constexpr float kBigRingLength = 2450.4423f;  // 2 pi x 390

    virtual bool getDeaded() const { return dead_; }
    virtual bool getInCircle() const { return inCircle_; }
    float getSpeed() const { return speed_; }

    void flyToRing(bool small, bool positive, bool changesTrack);
    void runCircle();
    void hitByPlayer(float angle);
    /// Every half lap of a ball that changes track: it may move over to the other ring.
    void changeTrackUpdate(float dt);

private:
    void arrive();
    float lapTime() const;

    bool dead_ = false;
    bool inCircle_ = false;
    float radius_ = 0;
    bool positive_ = true;
    bool changesTrack_ = false;
    float speed_ = 0;
    const char* picture_ = "or_bounceball.png";
};
