// The whole application in the headless harness, entered into the BallDash game.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleGroup.h"
#include "Classes/scene/Dorvin5/BallDash/BDRoleSprite.h"
#include "Classes/scene/Dorvin5/BallDash/BDScrollView.h"
#include "Classes/scene/Dorvin5/BallDash/BallDashGameLayer.h"
#include "tests/support/Harness.h"

// Each run is a fresh launch with its own seed, so tests share no round.
class BallDashRun {
public:
    explicit BallDashRun(int width = 1080, long seed = 1);

    // The accessors below depend on this instance, so use them only while the BallDash scene is
    // up.
    BallDashGameLayer* layer() const { return BallDashGameLayer::instance; }
    BDRoleSprite* hero() const { return layer()->getRoleSprite(); }
    BDScrollView* world() const { return layer()->getScrollView(); }
    BDObstacleGroup* group() const { return layer()->getObstacleGroup(); }
    float width() const;
    float height() const;
    int score() const;
    bool gameOver() const;
    float heroScreenY() const;
    /// Moves the tower aside, where no ball can reach the hero.
    void clearTheWay();
    // Which side of the screen x falls on matters: the hero heads right after a press at 800 and
    // left after a lift at 100.
    void press(float x = 300) { game.down(x, 900); }
    void lift(float x = 300) { game.up(x, 900); }

    // Tests the condition before each frame and once more after the last, so a condition already
    // met costs no frame. It may be called twice in a row and should change nothing.
    template <class Done>
    bool runUntil(Done done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            game.frames(1);
        }
        return done();
    }

    harness::Harness game;
    GameApplication application;
};
