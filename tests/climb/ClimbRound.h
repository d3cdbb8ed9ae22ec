// A climbing game's round as a whole, checked the same way for each game: the pause dialog
// holds the flight, and a replay starts at once with the hero hanging where it began until
// the first tap, in front of a fresh column. `Run` is the game's fixture; its `started()`
// tells whether the hero has had its first tap.
#pragma once

#include <gtest/gtest.h>

#include "Classes/SceneManager.h"
#include "Classes/scene/PauseLayer.h"

template <class Run, class Kind>
void checkPauseHoldsAndReplayHangs(Run& run, float startY, Kind firstKind) {
    run.tap(false);
    run.game.frames(5);
    engine::Ref<PauseLayer> pause = PauseLayer::create();
    pause->runEnter(EnterType::Immediately);
    const float y = run.hero()->positionY();
    run.game.frames(30);
    EXPECT_FLOAT_EQ(run.hero()->positionY(), y);
    pause->resumeGame();
    pause->runLeave();
    run.game.frames(5);
    EXPECT_GT(run.hero()->positionY(), y);

    run.hero()->dead(true);
    for (int i = 0; i < 120 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.gameOver());
    const auto* ended = run.layer();
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    for (int i = 0; i < 10 && (!run.layer() || run.layer() == ended); ++i) {
        run.game.frames(1);
    }
    ASSERT_NE(run.layer(), nullptr);
    run.game.frames(60);
    EXPECT_TRUE(run.layer()->getGameStart()) << "a replay starts at once";
    EXPECT_FALSE(run.started());
    EXPECT_FLOAT_EQ(run.hero()->positionY(), startY);
    EXPECT_EQ(run.obstacle(0)->getObstacleType(), firstKind);
    EXPECT_EQ(run.score(), 0);
    run.tap(true);
    EXPECT_TRUE(run.started());
    run.game.frames(10);
    EXPECT_GT(run.hero()->positionY(), startY);
}
