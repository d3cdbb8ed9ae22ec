// Playing WalkAndRun: the two paces and the changes between them, step sounds, the balls'
// placing and patterns, scoring, and death at any ball.
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/core/Director.h"
#include "tests/walkandrun/WalkAndRunRun.h"

namespace {

using engine::Vec2;

// Nothing hits the hero: the balls' bodies are switched off.
void clearTheWay(WalkAndRunRun& run) {
    for (engine::Node* ball : run.balls()->children()) {
        ball->setPhysicsBody(nullptr);
        for (engine::Node* star : ball->children()) {
            star->setPhysicsBody(nullptr);
        }
    }
}

// From rest the hero reaches 300 in 0.375 s; holding takes it to 1500 in 1.5 s and releasing
// back to 300 in 1.5 s. Step sounds run only while held, and the camera keeps it at x 200.
TEST(WalkAndRunPlay, HoldingRunsAndReleasingWalks) {
    WalkAndRunRun run;
    EXPECT_EQ(run.hero()->getVelocity(), 0);
    run.start();
    clearTheWay(run);
    run.game.seconds(0.4f);
    EXPECT_NEAR(run.hero()->getVelocity(), 300, 1);
    run.game.down(540, 900);
    run.game.seconds(0.75f);
    EXPECT_NEAR(run.hero()->getVelocity(), 900, 20);
    EXPECT_TRUE(run.layer()->isScheduled(&WalkAndRunGameLayer::updateStepSound));
    run.game.seconds(0.8f);
    EXPECT_NEAR(run.hero()->getVelocity(), 1500, 1);
    run.game.up(540, 900);
    run.game.frames(2);
    EXPECT_FALSE(run.layer()->isScheduled(&WalkAndRunGameLayer::updateStepSound));
    run.game.seconds(1.55f);
    EXPECT_NEAR(run.hero()->getVelocity(), 300, 1);
    const float screenX = run.layer()->getSceneParent()->convertToWorld(run.hero()->position()).x;
    EXPECT_NEAR(screenX, WARoleSprite::kScreenX, 6);  // the camera follows a frame behind
}

TEST(WalkAndRunPlay, ATouchReleasedAtOnceKeepsTheWalk) {
    WalkAndRunRun run;
    run.start();
    clearTheWay(run);
    run.game.seconds(0.5f);
    engine::Touch touch;
    run.layer()->eventTouchBegan(touch);
    run.layer()->eventTouchEnded(touch);
    run.game.frames(1);
    EXPECT_NEAR(run.hero()->getVelocity(), 300, 0.01f);
    run.game.seconds(1);
    EXPECT_NEAR(run.hero()->getVelocity(), 300, 0.01f);
}

// Each ball lies 1500 beyond the reach of the one placed before it, the first bounces, and
// two in a row never share a pattern; balls come back at the far end with the same rules.
TEST(WalkAndRunPlay, BallsAreSpacedAndTheirPatternsAlternate) {
    WalkAndRunRun run;
    run.start();
    clearTheWay(run);
    run.game.down(540, 900);
    auto check = [&](WABallSprite* before, WABallSprite* ball) {
        EXPECT_NE(ball->getPattern(), before->getPattern());
        EXPECT_NEAR(ball->positionX() - before->positionX() - before->getActiveLength(), 1500, 0.01f);
    };
    const auto& balls = run.balls()->children();
    EXPECT_EQ(static_cast<WABallSprite*>(balls[0])->getPattern(), WABallSprite::Bouncing);
    for (size_t i = 1; i < balls.size(); ++i) {
        check(static_cast<WABallSprite*>(balls[i - 1]), static_cast<WABallSprite*>(balls[i]));
    }
    int placed = run.balls()->getBallCount();
    WABallSprite* last = run.balls()->getLastBall();
    for (int frame = 0; frame < 60 * 20 && run.balls()->getBallCount() < 9; ++frame) {
        run.game.frames(1);
        if (run.balls()->getBallCount() != placed) {
            check(last, run.balls()->getLastBall());
            last = run.balls()->getLastBall();
            placed = run.balls()->getBallCount();
        }
    }
    EXPECT_GE(placed, 9);
}

// A ball scores once, when its reach has passed the hero's left edge.
TEST(WalkAndRunPlay, EachBallPassedScoresOnce) {
    WalkAndRunRun run;
    run.start();
    clearTheWay(run);
    run.game.down(540, 900);
    auto* first = static_cast<WABallSprite*>(run.balls()->children()[0]);
    const float heroLeft = 200 - run.hero()->contentSize().width * run.hero()->scale() / 2;
    int frames = 0;
    auto reach = [&] { return run.balls()->convertToWorld(first->position()).x + first->getActiveLength(); };
    while (reach() >= heroLeft && frames++ < 600) {
        EXPECT_EQ(run.score(), 0);
        run.game.frames(1);
    }
    run.game.frames(1);
    EXPECT_EQ(run.score(), 1);
    run.game.seconds(0.2f);
    EXPECT_EQ(run.score(), 1);
}

// A star of a double star kills as any ball does: the hero falls and the round ends.
TEST(WalkAndRunPlay, TouchingAnyBallEndsTheRound) {
    for (int pattern : {WABallSprite::Bouncing, WABallSprite::DoubleStar}) {
        WalkAndRunRun run;
        run.start();
        auto* ball = static_cast<WABallSprite*>(run.balls()->children()[0]);
        ball->resetStatus(pattern);
        engine::Node* deadly = pattern == WABallSprite::DoubleStar ? ball->children()[0] : ball;
        const Vec2 hero = run.hero()->position();
        const Vec2 offset =
            hero - run.balls()->convertToLocal(deadly->parent()->convertToWorld(deadly->position()));
        ball->stopAllActions();
        ball->setPosition(ball->position() + offset);
        run.game.frames(2);
        EXPECT_TRUE(run.hero()->getGlRoleDead()) << pattern;
        EXPECT_TRUE(run.layer()->getGamePause());
        for (int i = 0; i < 180 && !run.gameOver(); ++i) {
            run.game.frames(1);
        }
        EXPECT_TRUE(run.gameOver()) << pattern;
    }
}

}  // namespace
