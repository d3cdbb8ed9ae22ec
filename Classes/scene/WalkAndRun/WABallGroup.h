// The five balls of the WalkAndRun game: each is placed 1500 beyond the reach of the one
// before it, scores once its reach has passed the hero, and is placed again at the far end
// once it has left the screen.
#pragma once

#include "engine/scene/Node.h"

class WABallSprite;

class WABallGroup : public engine::Node {
public:
    static constexpr int kBallCount = 5;
    static constexpr float kFirstBeyond = 150;  // right of the screen
    static constexpr float kGap = 1500;
    static constexpr float kGone = 100;  // left of the screen

    static WABallGroup* create() { return engine::create<WABallGroup>(); }
    bool init();

    void startGame();
    void stopGame();
    void resetBallSprite(WABallSprite* ball);
    void checkCollision(float dt);

    WABallSprite* getLastBall() const { return lastBall_; }
    int getBallCount() const { return ballCount_; }

private:
    WABallSprite* lastBall_ = nullptr;  // a child
    int lastPattern_ = 0;
    int ballCount_ = 0;
};
