// The whole application in the headless harness, entered into DodgeBall the way the home
// grid enters it.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/DodgeBall/DBBall.h"
#include "Classes/scene/DodgeBall/DBRunner.h"
#include "Classes/scene/DodgeBall/DodgeBallGameLayer.h"
#include "tests/support/Harness.h"

class DodgeBallRun {
public:
    explicit DodgeBallRun(int width = 1080, long seed = 1);

    DodgeBallGameLayer* layer() const { return DodgeBallGameLayer::instance; }
    DBRunner* runner() const { return layer()->getRunner(); }
    size_t balls() const { return layer()->getBallHolder()->children().size(); }
    int score() const;
    bool gameOver() const;
    void tap() { game.tap(540, 900); }
    /// Closes the card, which starts the round.
    void start();

    harness::Harness game;
    GameApplication application;
};
