// The hero of the colour game: runs at a fixed x while the platforms scroll under it, jumps
// up to three times in one airtime, knocks weaker enemies away and dies by a stronger one,
// by letting a weaker one pass, by a platform's side or by falling.
#pragma once

#include "Classes/scene/Ninja/NIRunner.h"

class NIEnemy;

class NIRole : public NIRunner {
public:
    static constexpr float kX = 200;
    static constexpr int kMaxJumps = 3;
    static constexpr int kPathPoints = 49;
    static constexpr float kPathLength = 972;  // what the platforms scroll while the path runs
    static constexpr float kPathTime = 1.4953847f;
    static constexpr float kRiseAt = 162;  // the apex, a gap's half
    static constexpr float kRise = 150;
    static constexpr float kCurve = 0.0057155923f;  // kRise / kRiseAt squared

    static NIRole* create() { return engine::create<NIRole>(); }
    using NIRunner::init;
    bool init();

    virtual bool getJumping() const { return jumping_; }
    virtual bool getDead() const { return dead_; }
    virtual NIEnemy* getMissEnemy() const { return missEnemy_; }
    virtual void setMissEnemy(NIEnemy* enemy) { missEnemy_ = enemy; }

    void setPositionYWithBottomY(float bottom);
    float getBottomY() const { return bottomY_; }
    int getJumpCount() const { return jumpCount_; }
    void runRun();
    void runJump();
    /// A real jump rises first; running off a platform only falls.
    void jump(bool real);
    /// Lands.
    void stopjump();
    void willdie();
    void drop();
    void crash();
    void miss();
    void jumpover();
    /// Scores n and pops "+ n" up at a world point.
    void addScore(int n, engine::Vec2 point);
    /// The hero's colour.
    int getType() const;
    void checktoChangeRank() {}

private:
    void signJumpingDelay();
    void dropDown();

    int jumpCount_ = 0;
    bool jumping_ = false;
    bool dead_ = false;
    NIEnemy* missEnemy_ = nullptr;  // a child of a platform; kept for the record of the round
    float bottomY_ = 0;
};
