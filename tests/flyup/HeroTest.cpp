// The FlyUp hero: the card's tap, the rise and the side it faces, the camera, and the two
// ways to die that end the round.
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/core/Log.h"
#include "tests/flyup/FlyUpRun.h"

namespace {

TEST(FlyUpHero, ATapThrowsTheHeroUp600FacingTheTouchedSide) {
    struct Case {
        bool left;
        const char* effect;
    };
    for (Case c : {Case{true, "sound_gl_fly01.mp3"}, Case{false, "sound_gl_fly02.mp3"}}) {
        FlyUpRun run;
        run.game.frames(30);
        FULeadSprite& hero = *run.hero();
        EXPECT_FLOAT_EQ(hero.positionY(), 400) << "nothing moves before the first tap";
        EXPECT_FLOAT_EQ(hero.positionX(), run.width() / 2);
        run.tap(c.left);
        EXPECT_TRUE(run.layer()->getGameStart()) << "the card's tap starts the game and jumps";
        EXPECT_TRUE(hero.getStarted());
        EXPECT_EQ(run.effectCount(c.effect), 1) << c.left;
        EXPECT_EQ(hero.isFlippedX(), c.left);
        run.game.frames(28);  // the tap's own two frames make 0.5 s
        EXPECT_NEAR(hero.positionY(), 1000, 1) << c.left;
        EXPECT_FLOAT_EQ(hero.positionX(), run.width() / 2);
        run.game.frames(10);
        EXPECT_LT(hero.positionY(), 1000) << "then it falls";
    }
}

// Two taps carry the hero above screen height 1000, so the world moves down; falling back
// leaves it there, the hero leaves the bottom, drops and the round ends, once.
TEST(FlyUpHero, TheCameraNeverComesBackAndFallingOutEndsTheRound) {
    FlyUpRun run;
    const int errors = engine::errorCount();
    run.obstacle(0)->stopAllActions();  // its gap held in the middle, where the hero rises
    run.obstacle(0)->setPositionX(0);
    run.tap(false);
    run.game.frames(28);
    run.tap(true);
    run.game.frames(28);
    FULeadSprite& hero = *run.hero();
    const float camera = run.layer()->getScrollNode()->positionY();
    EXPECT_NEAR(camera, -600, 2);
    EXPECT_NEAR(hero.getWorldPosition().y, 1000, 1);
    ASSERT_TRUE(run.runUntilDead(200));
    EXPECT_FLOAT_EQ(run.layer()->getScrollNode()->positionY(), camera);
    EXPECT_LE(hero.getWorldPosition().y + hero.getFactSize(false).height / 2, 0.f);
    EXPECT_GT(hero.getWorldPosition().y + hero.getFactSize(false).height / 2, -40.f);
    EXPECT_EQ(run.effectCount("sound_la_drop.mp3"), 1);
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 0) << "no crash for a fall";
    run.tap(false);
    EXPECT_EQ(run.effectCount("sound_gl_fly01.mp3"), 1) << "a dead hero takes no tap";
    for (int i = 0; i < 120 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(engine::errorCount(), errors);
}

// Put into the right pipe of the first obstacle, the hero meets its body and dies with the
// crash; it drops a window height and the game-over screen follows.
TEST(FlyUpHero, TouchingAnObstacleKillsWithTheCrash) {
    FlyUpRun run;
    run.tap(false);
    FULeadSprite& hero = *run.hero();
    FUObstacleNode& first = *run.obstacle(0);
    first.stopAllActions();
    hero.stopActionByTag(FULeadSprite::kMoveTag);
    const engine::Vec2 pipe = first.getRightPipe()->getWorldPosition();
    hero.setPosition(pipe.x + 200, first.positionY());
    run.game.frames(2);
    ASSERT_TRUE(hero.getDead());
    EXPECT_TRUE(hero.getGlRoleDead());
    EXPECT_FALSE(hero.getSwinFlySprite()->isVisible());
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2) << "the crash sound, once";
    run.layer()->dealWithPhysicsNode(&hero, first.getLeftPipe());
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2);
    const float y = hero.positionY();
    run.game.frames(40);
    EXPECT_FALSE(run.gameOver());
    EXPECT_GT(hero.positionY(), y - run.height());
    for (int i = 0; i < 30 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

}  // namespace
