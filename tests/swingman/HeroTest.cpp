// The SwingMan hero: the first tap's side, reversing after a brake, the taps a brake
// swallows, the brake of no length, the steady rise, and death at an edge.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/swingman/SwingManRun.h"

namespace {

TEST(SwingManHero, NothingMovesBeforeTheFirstTapWhichPicksTheSide) {
    for (bool left : {false, true}) {
        SwingManRun run;
        SMLeadSprite& hero = *run.hero();
        run.game.frames(30);
        EXPECT_FLOAT_EQ(hero.positionY(), 600);
        EXPECT_FALSE(hero.getStartJump());
        run.tap(left);
        ASSERT_TRUE(run.layer()->getGameStart());
        EXPECT_TRUE(hero.getStartJump());
        EXPECT_EQ(hero.getLeft(), left);
        EXPECT_EQ(run.effectCount(left ? "sound_gl_fly02.mp3" : "sound_gl_fly01.mp3"), 1);
        const float x = hero.positionX(), y = hero.positionY();
        run.game.frames(12);
        EXPECT_NEAR(hero.positionY() - y, 680 * 12 / 60.f, 1) << "a steady rise";
        EXPECT_EQ(hero.positionX() < x, left);
        EXPECT_EQ(hero.isFlippedX(), left);
    }
}

// The second tap, on the same half, reverses after a brake on the old way; a tap during the
// brake is swallowed, so two quick taps reverse once.
TEST(SwingManHero, ALaterTapBrakesThenReversesAndTapsDuringTheBrakeAreIgnored) {
    SwingManRun run;
    SMLeadSprite& hero = *run.hero();
    run.tap(false);
    run.game.frames(15);
    const float before = hero.positionX();
    run.tap(false);
    EXPECT_TRUE(hero.getLeft());
    EXPECT_TRUE(hero.getBraking());
    EXPECT_EQ(run.effectCount("sound_gl_fly02.mp3"), 1);
    run.game.frames(1);
    EXPECT_GT(hero.positionX(), before) << "the brake goes on the old way";
    EXPECT_FALSE(hero.isFlippedX()) << "it turns when the brake ends";
    run.game.tap(100, 900);
    EXPECT_TRUE(hero.getLeft()) << "swallowed by the brake";
    EXPECT_EQ(run.effectCount("sound_gl_fly01.mp3"), 1);
    for (int i = 0; i < 30 && hero.getBraking(); ++i) {
        run.game.frames(1);
    }
    EXPECT_FALSE(hero.getBraking());
    EXPECT_TRUE(hero.isFlippedX());
    const float turned = hero.positionX();
    run.game.frames(6);
    EXPECT_LT(hero.positionX(), turned);
}

// A tap in the very frame after the first makes no brake, since the running move has not run.
TEST(SwingManHero, ATapBeforeTheMoveHasRunMakesNoBrake) {
    SwingManRun run;
    SMLeadSprite& hero = *run.hero();
    const int errors = engine::errorCount();
    run.layer()->startGame();
    hero.jump(false);
    hero.jump(true);
    EXPECT_FALSE(hero.getBraking());
    EXPECT_TRUE(hero.getLeft());
    run.game.frames(10);
    EXPECT_TRUE(std::isfinite(hero.positionX()));
    EXPECT_LT(hero.positionX(), run.width() / 2);
    EXPECT_EQ(engine::errorCount(), errors);
}

// Never reversed, the flight reaches the edge in 0.7 x sqrt(1/2) s; the hero dies with the
// crash, drops, and the round ends once.
TEST(SwingManHero, ReachingAnEdgeKillsWithTheCrash) {
    for (bool left : {false, true}) {
        SwingManRun run;
        SMLeadSprite& hero = *run.hero();
        run.tap(left);
        int frames = 2;
        while (!hero.getDead() && frames < 120) {
            run.game.frames(1);
            ++frames;
        }
        ASSERT_TRUE(hero.getDead()) << left;
        EXPECT_NEAR(frames / 60.f, 0.7f * std::sqrt(0.5f), 0.04f) << left;
        EXPECT_NEAR(hero.positionX(), left ? 0 : run.width(), 1) << left;
        EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2) << left;
        const float x = hero.positionX();
        run.tap(!left);
        EXPECT_EQ(run.effectCount("sound_gl_fly01.mp3") + run.effectCount("sound_gl_fly02.mp3"), 1)
            << "a dead hero takes no tap";
        run.game.frames(50);
        EXPECT_FALSE(run.gameOver());
        EXPECT_GT(std::fabs(hero.positionX() - x), 100) << "it drifts away from the side it faces";
        for (int i = 0; i < 30 && !run.gameOver(); ++i) {
            run.game.frames(1);
        }
        EXPECT_TRUE(run.gameOver()) << left;
    }
}

}  // namespace
