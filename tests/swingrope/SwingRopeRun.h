// The whole application in the headless harness, entered into SwingRope the way the home
// grid enters it, with the card already closed.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/SwingRope/SRJumper.h"
#include "Classes/scene/SwingRope/SRRopeLine.h"
#include "Classes/scene/SwingRope/SRSwingRope.h"
#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"
#include "tests/support/Harness.h"

class SwingRopeRun {
public:
    explicit SwingRopeRun(int width = 1080, long seed = 1);

    SwingRopeGameLayer* layer() const { return SwingRopeGameLayer::instance; }
    SRJumper* jumper() const { return layer()->getJumper(); }
    SRRopeLine* ropes() const { return layer()->getRopeLine(); }
    int score() const;
    bool gameOver() const;
    void tap() { game.tap(540, 900); }
    /// Puts the flying hero `offset` from the next rope's tip and judges the catch once.
    void flyTo(engine::Vec2 offset);

    harness::Harness game;
    GameApplication application;
};
