// The DodgeBall runner: walking from edge to edge, turning on a tap, and falling to a ball.
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "engine/core/Director.h"
#include "tests/dodgeball/DodgeBallRun.h"

namespace {

// It walks while the card shows; the card's tap closes the card and starts the round but
// does not turn it.
TEST(DodgeBallRunner, WalksDuringTheCardWhoseTapOnlyStartsTheRound) {
    DodgeBallRun run;
    const float x = run.runner()->positionX();
    run.game.frames(6);
    EXPECT_NEAR(run.runner()->positionX() - x, 6 * 700.0f / 60, 0.5f);
    EXPECT_EQ(run.balls(), 0u);
    run.start();
    EXPECT_TRUE(run.runner()->getGoingRight());
    EXPECT_EQ(run.balls(), 1u);
}

// At the right edge the runner turns of itself; a tap just after turns it back to the edge,
// where it turns once more. Its box is 66 wide on screen.
TEST(DodgeBallRunner, TurnsAtEachEdgeAndOnATap) {
    DodgeBallRun run;
    DBRunner* runner = run.runner();
    const float w = engine::director().visibleSize().width;
    EXPECT_NEAR(runner->getFactSize(false).width, 66, 0.01f);
    EXPECT_NEAR(runner->getFactSize(false).height, 108, 0.01f);
    int frames = 0;
    while (runner->getGoingRight() && frames++ < 120) {
        run.game.frames(1);
    }
    ASSERT_FALSE(runner->getGoingRight());
    EXPECT_TRUE(runner->isFlippedX());
    run.start();
    run.game.frames(2);
    EXPECT_FALSE(runner->getGoingRight());
    run.tap();
    run.game.frames(2);
    EXPECT_TRUE(runner->getGoingRight());
    EXPECT_FALSE(runner->isFlippedX());
    run.game.seconds(0.5f);
    EXPECT_FALSE(runner->getGoingRight());
    EXPECT_LE(runner->positionX(), w - 33 + 0.01f);
}

// A ball dropped on the runner: it falls, balls stop coming, the score and the speed-up
// stop, taps do nothing, and the game-over screen follows the fall.
TEST(DodgeBallRunner, ABallsTouchEndsTheRound) {
    DodgeBallRun run;
    run.start();
    DBRunner* runner = run.runner();
    runner->removePhysicsBody();  // untouchable until just before the fourth ball is due
    while (run.balls() < 3) {
        run.game.frames(1);
    }
    run.game.seconds(1.3f);
    runner->tiePhysicsBox(kHeroBitmask, DBRunner::kRunnerTag, runner->getPhysicsSizeWithScaleFactor(), false);
    ASSERT_EQ(run.balls(), 3u);
    DBBall* ball = DBBall::create(1);
    ball->setPosition(run.runner()->position());
    run.layer()->getBallHolder()->addChild(ball);
    run.game.frames(2);
    ASSERT_TRUE(run.runner()->getDead());
    EXPECT_TRUE(run.layer()->getGamePause());
    EXPECT_TRUE(run.layer()->getGameSpeedController()->getPaused());
    const int score = run.score();
    const bool goingRight = run.runner()->getGoingRight();
    run.tap();
    run.game.seconds(0.4f);
    EXPECT_EQ(run.score(), score);
    EXPECT_EQ(run.runner()->getGoingRight(), goingRight);
    EXPECT_EQ(run.balls(), 4u);  // those in flight hop on; the one due never came
    for (int i = 0; i < 180 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

// One point a second of game time, so more as the ramp speeds the game up.
TEST(DodgeBallRunner, TheScoreCountsGameSeconds) {
    DodgeBallRun run;
    run.start();
    run.runner()->removePhysicsBody();  // no ball may end the round
    run.game.seconds(3.05f);
    EXPECT_EQ(run.score(), 3);
}

}  // namespace
