// The whole application in the headless harness, entered into OneMoreDash the way the home
// grid enters it, with the moves that the tests need: waiting until a dash would meet the
// next circle, and running until the player dies.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/OneMoreDash/OMDPlayerSprite.h"
#include "Classes/scene/OneMoreDash/OneMoreDashGameLayer.h"
#include "tests/support/Harness.h"

class OMDCircleNode;

class OneMoreDashRun {
public:
    explicit OneMoreDashRun(int width = 1080, long seed = 1);

    OneMoreDashGameLayer* layer() const { return OneMoreDashGameLayer::instance; }
    OMDPlayerSprite* player() const { return layer()->getPlayerSprite(); }
    int score() const;
    bool gameOver() const;
    void tap() { game.tap(540, 900); }
    /// Closes the card and waits until it has gone.
    void start();
    /// Whether a dash from where the player stands now would meet `circle` head on.
    bool aimedAt(const OMDCircleNode* circle) const;
    /// Runs frames until a dash would meet the next circle, then taps; false if it never does.
    bool dashToNext(int frames = 120);
    /// Runs frames until the player dies or `frames` have passed; true if it died.
    bool runUntilDead(int frames);

    harness::Harness game;
    GameApplication application;
};
