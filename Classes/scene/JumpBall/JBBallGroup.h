// The column of clouds: fifty of them stacked 500 to 700 apart, each placed anew above the
// highest once it has dropped out of the bottom of the screen.
#pragma once

#include "engine/scene/Node.h"

class JBBallSprite;

class JBBallGroup : public engine::Node {
public:
    static constexpr int kBallCount = 50;
    static constexpr float kFirstY = 1100;
    static constexpr float kSpacing = 600;
    static constexpr float kSpacingSpread = 100;  // either way
    static constexpr float kSideMargin = 150;

    static JBBallGroup* create() { return engine::create<JBBallGroup>(); }
    bool init();

    /// Starts the per-frame recycling.
    void start();
    void checkCollision(float dt);
    /// Puts the cloud above the last one placed, at a random x, as a new cloud.
    void resetPosition(JBBallSprite* ball);
    /// Places every cloud below `heroY` anew; the lowest remaining cloud's y, or -1.
    float resetBallsForContinue(float heroY);

    engine::Node* getHolder() const { return holder_; }
    JBBallSprite* getLastBall() const { return last_; }

private:
    engine::Node* holder_ = nullptr;  // a child, holding the clouds
    JBBallSprite* last_ = nullptr;    // one of the holder's children
};
