// The whole application in the headless harness, entered into CrazyRun the way the home grid
// enters it.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/CrazyRun/CrazyRunGameLayer.h"
#include "tests/support/Harness.h"

class CrazyRunRun {
public:
    explicit CrazyRunRun(int width = 1080, long seed = 1);

    CrazyRunGameLayer* layer() const { return CrazyRunGameLayer::instance; }
    int score() const;
    bool inGame() const;
    bool gameOver() const;
    void tap() { game.tap(540, 900); }
    /// Runs frames until the runner dies or `frames` have passed; true if it died.
    bool runUntilDead(int frames);

    harness::Harness game;
    GameApplication application;
};
