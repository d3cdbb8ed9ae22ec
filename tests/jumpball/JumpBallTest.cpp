// The cloud-climbing game: the column of clouds, steering and launching, bouncing and
// scoring, the camera, and the fall that ends the round.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/core/Director.h"
#include "tests/jumpball/JumpBallRun.h"

namespace {

float screenWidth() {
    return engine::director().visibleSize().width;
}

float screenHeight() {
    return engine::director().visibleSize().height;
}

/// Moves every cloud far above the hero, so that nothing stops its fall.
void clearTheSky(JumpBallRun& run) {
    for (int i = 0; i < JBBallGroup::kBallCount; ++i) {
        run.ball(i)->setPositionY(run.ball(i)->positionY() + 100000);
    }
}

TEST(JumpBallClouds, EachCloudMadeIsATenthOfAPercentSmallerDownToEighty) {
    struct Case {
        int number;
        float width;
    };
    for (Case c : {Case{1, 199.8f}, Case{100, 180}, Case{599, 80.2f}, Case{600, 80}, Case{5000, 80}}) {
        EXPECT_NEAR(JBBallSprite::scaleFor(c.number, 200) * 200, c.width, 1e-3f) << c.number;
        EXPECT_NEAR(JBBallSprite::scaleFor(c.number, 400) * 400, c.width, 1e-3f) << c.number;
    }
}

TEST(JumpBallClouds, TheColumnRisesFrom1100By500To700WithinTheMargins) {
    for (int width : {864, 1440}) {
        JumpBallRun run(width);
        EXPECT_EQ(JBBallSprite::s_BallNumber, JBBallGroup::kBallCount);
        EXPECT_FLOAT_EQ(run.ball(0)->positionY(), JBBallGroup::kFirstY);
        for (int i = 0; i < JBBallGroup::kBallCount; ++i) {
            JBBallSprite* ball = run.ball(i);
            EXPECT_GE(ball->positionX(), 150) << i;
            EXPECT_LE(ball->positionX(), screenWidth() - 150) << i;
            EXPECT_EQ(ball->getGLStatus(), JBBallSprite::kLive);
            EXPECT_FALSE(ball->getVisited());
            if (i > 0) {
                float rise = ball->positionY() - run.ball(i - 1)->positionY();
                EXPECT_GE(rise, 500) << i;
                EXPECT_LT(rise, 700) << i;
            }
        }
        EXPECT_EQ(run.layer()->getBallGroup()->getLastBall(), run.ball(JBBallGroup::kBallCount - 1));
    }
}

TEST(JumpBallClouds, OnlyAfterTheCardACloudBelowTheScreenGoesAboveTheLast) {
    JumpBallRun run;
    JBBallSprite* low = run.ball(0);
    float top = run.ball(JBBallGroup::kBallCount - 1)->positionY();
    low->setPositionY(-500);
    run.game.frames(3);
    EXPECT_FLOAT_EQ(low->positionY(), -500);  // the card still shows
    run.passCard();
    EXPECT_EQ(run.layer()->getBallGroup()->getLastBall(), low);
    EXPECT_GE(low->positionY() - top, 500);
    EXPECT_LT(low->positionY() - top, 700);
    EXPECT_EQ(JBBallSprite::s_BallNumber, JBBallGroup::kBallCount + 1);
}

TEST(JumpBallTouch, TheFirstTouchSteersAndLaunchesAndTheEdgesHoldTheHeroAWidthIn) {
    JumpBallRun run;
    run.passCard();
    clearTheSky(run);
    JBJumpSprite* hero = run.hero();
    float hovering = hero->positionX();
    run.game.frames(10);
    EXPECT_NE(hero->positionX(), hovering);  // it flies from edge to edge, waiting
    EXPECT_FLOAT_EQ(hero->positionY(), JBJumpSprite::kStartY);
    float width = hero->getFactSize(false).width;
    run.touchAt(0);
    EXPECT_TRUE(hero->getJumpStarted());
    EXPECT_FALSE(hero->getOnGround());
    run.game.seconds(JBJumpSprite::kSideTime);
    EXPECT_FLOAT_EQ(hero->positionX(), width);
    EXPECT_TRUE(hero->isFlippedX());
    float y = hero->positionY();
    EXPECT_GT(y, JBJumpSprite::kStartY + 300);
    run.touchAt(screenWidth());  // steers only: the rise goes on
    EXPECT_GT(hero->positionY(), y);
    run.game.seconds(JBJumpSprite::kSideTime);
    EXPECT_FLOAT_EQ(hero->positionX(), screenWidth() - width);
    EXPECT_FALSE(hero->isFlippedX());
}

// A second touch at the same place, or another in the same margin, asks for a move of no
// distance, which must leave the hero where it is; a target that is not left of the hero
// turns it to face right.
TEST(JumpBallTouch, AMoveOfNoDistanceLeavesTheHeroWhereItIs) {
    JumpBallRun run;
    run.passCard();
    clearTheSky(run);
    run.touchAt(10);
    run.game.seconds(0.5f);
    float edge = run.hero()->positionX();
    for (float x : {10.0f, 30.0f, edge}) {
        run.hero()->setFlyFlippedX(true);
        run.touchAt(x);
        EXPECT_FALSE(run.hero()->isFlippedX()) << x;
        run.game.frames(4);
        EXPECT_FLOAT_EQ(run.hero()->positionX(), edge) << x;
        EXPECT_TRUE(std::isfinite(run.hero()->positionY())) << x;
    }
}

// The hero meets the cloud while still rising: it bounces all the same. The first bounce
// scores; a second bounce off the same cloud does not. The world moves down so that the
// hero never rises above the middle of the screen.
TEST(JumpBallBounce, ACloudScoresOnItsFirstBounceOnlyAndTheWorldFollowsTheHero) {
    JumpBallRun run;
    run.passCard();
    clearTheSky(run);
    run.touchAt(run.hero()->positionX());
    run.game.frames(5);
    JBBallSprite* ball = run.ball(0);
    run.putUnderHero(ball);
    float placed = ball->positionY();
    run.game.frames(2);
    EXPECT_EQ(run.score(), 1);
    EXPECT_TRUE(ball->getVisited());
    EXPECT_EQ(ball->getGLStatus(), JBBallSprite::kUntouchable);
    EXPECT_EQ(run.effectCount("sound_gl_power.mp3"), 1);
    EXPECT_TRUE(run.layer()->getTouchBall());
    run.game.seconds(0.45f);
    EXPECT_EQ(ball->getGLStatus(), JBBallSprite::kLive);
    EXPECT_NEAR(ball->positionY(), placed - 50, 1e-3f);  // every bounce leaves it lower
    EXPECT_FLOAT_EQ(ball->scaleX(), ball->getOwnScale());
    EXPECT_FLOAT_EQ(ball->scaleY(), ball->getOwnScale());
    EXPECT_LT(run.layer()->getGameNode()->positionY(), 0);
    EXPECT_NEAR(run.hero()->getWorldPosition().y, screenHeight() / 2, 1e-2f);
    run.putAside(ball);
    run.game.frames(2);
    run.putUnderHero(ball);
    run.game.frames(2);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.effectCount("sound_gl_power.mp3"), 2);
    EXPECT_EQ(ball->getGLStatus(), JBBallSprite::kUntouchable);
}

TEST(JumpBallDeath, FallingOutOfTheScreenEndsTheRoundHalfASecondLater) {
    JumpBallRun run;
    run.passCard();
    clearTheSky(run);
    run.touchAt(540);
    int frames = 0;
    for (; frames < 300 && !run.hero()->getDead(); ++frames) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.hero()->getDead());
    EXPECT_GT(frames, 60);  // the rise and most of the fall
    EXPECT_LT(run.hero()->getWorldPosition().y + run.hero()->getFactSize(false).height, 0);
    EXPECT_FALSE(run.hero()->getGlRoleDead());
    EXPECT_EQ(run.effectCount("sound_la_drop.mp3"), 1);
    EXPECT_FALSE(run.layer()->getTouchEnabled());
    float x = run.hero()->positionX();
    run.touchAt(100);  // touches are off
    run.game.frames(20);
    EXPECT_FLOAT_EQ(run.hero()->positionX(), x);
    EXPECT_FALSE(run.gameOver());
    run.game.frames(12);
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(run.effectCount("sound_la_drop.mp3"), 1);
}

// A cloud may reach below the screen, where the dead hero falls: the contact is ignored.
TEST(JumpBallDeath, ADeadHeroMeetsCloudsWithoutBouncingOrScoring) {
    JumpBallRun run;
    run.passCard();
    clearTheSky(run);
    run.touchAt(540);
    for (int i = 0; i < 300 && !run.hero()->getDead(); ++i) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.hero()->getDead());
    // Held still just below the screen, under a cloud whose top still shows.
    run.hero()->stopAllActions();
    float world = run.layer()->getGameNode()->positionY();
    run.hero()->setPositionY(-100 - world);
    JBBallSprite* ball = run.ball(0);
    ball->setPosition(run.hero()->positionX(), -60 - world);
    run.game.frames(2);
    EXPECT_GT(ball->getWorldBoundBox(false).maxY(), 0);
    EXPECT_EQ(run.score(), 0);
    EXPECT_FALSE(ball->getVisited());
    EXPECT_EQ(ball->getGLStatus(), JBBallSprite::kLive);
    EXPECT_FALSE(run.layer()->getTouchEnabled());
}

}  // namespace
