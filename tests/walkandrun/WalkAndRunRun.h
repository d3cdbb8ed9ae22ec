// The whole application in the headless harness, entered into WalkAndRun the way the home
// grid enters it.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/WalkAndRun/WABallGroup.h"
#include "Classes/scene/WalkAndRun/WABallSprite.h"
#include "Classes/scene/WalkAndRun/WARoleSprite.h"
#include "Classes/scene/WalkAndRun/WalkAndRunGameLayer.h"
#include "tests/support/Harness.h"

class WalkAndRunRun {
public:
    explicit WalkAndRunRun(int width = 1080, long seed = 1);

    WalkAndRunGameLayer* layer() const { return WalkAndRunGameLayer::instance; }
    WARoleSprite* hero() const { return layer()->getRoleSprite(); }
    WABallGroup* balls() const { return layer()->getBallGroup(); }
    int score() const;
    bool gameOver() const;
    /// Closes the card, which starts the walk.
    void start();

    harness::Harness game;
    GameApplication application;
};
