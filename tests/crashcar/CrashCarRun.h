// The whole application in the headless harness on a canvas `width` units wide and 1920
// high, entered into CrashCar the way the home grid enters it.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/CrashCar/CrashCarGameLayer.h"
#include "tests/support/Harness.h"

class CrashCarRun {
public:
    explicit CrashCarRun(int width = 1080, long seed = 1);

    CrashCarGameLayer* layer() const { return CrashCarGameLayer::instance; }
    int score() const;
    bool gameOver() const;
    void tap() { game.tap(540, 900); }
    /// Taps the card and runs until it has gone.
    void start();
    /// Takes the player off the ring, to its centre, where no ninja reaches it.
    void parkPlayer();

    harness::Harness game;
    GameApplication application;
};
