// The TwoRings hero: a small figure that laps one ring and, on a tap, flies straight through
// the centre to the far side of the other; a power dot makes it knock balls away for 8 s.
#pragma once

#include "Classes/scene/TwoRings/TRBaseDot.h"

class TRRoleDot : public TRBaseDot {
public:
    static TRRoleDot* create() { return engine::create<TRRoleDot>(); }
    bool init();

    static constexpr float kHeight = 120;
    static constexpr float kLapTime = 1.8f;
    static constexpr float kHalfFlight = 0.15f;
    static constexpr float kPassCentreDelay = 0.1f;
    static constexpr int kTag = 1;

    virtual bool getMoving() const { return moving_; }
    virtual bool getDeaded() const { return dead_; }
    virtual float getCurShootAngle() const { return shootAngle_; }
    virtual bool getPowerFul() const { return powered_; }
    virtual bool getPassCenterForShoot() const { return passCentre_; }
    virtual int getShootBallTimes() const { return ballsHit_; }
    /// One more ball knocked away in this flight.
    int addShootBallTimes() { return ++ballsHit_; }

    /// Turns the hero to face the centre from now on.
    void start();
    float getCurCircleRadius() const;
    void runCircle(bool small);
    void flyToAnotherRing();
    void flyToAnotherRingWithAngle(float angle);
    void hitByEnemy(float angle);
    void becomrePowerful();
    void update(float dt) override;

private:
    bool moving_ = false;
    bool dead_ = false;
    float shootAngle_ = 0;
    bool powered_ = false;
    bool passCentre_ = false;
    int ballsHit_ = 0;
    float builtScale_ = 1;
    bool facing_ = false;
};
