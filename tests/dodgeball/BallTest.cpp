// The DodgeBall balls: how often they come, their hops, landing and leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Director.h"
#include "tests/dodgeball/DodgeBallRun.h"

namespace {

using engine::Vec2;

// A hop is (W/2) s wide and (H - 700) s high, its first point already off the ground and
// its last on it exactly; it takes 1.25 sqrt(s) seconds.
TEST(DodgeBallBall, AHopIsAParabolaOfTheSizeFactor) {
    DodgeBallRun run;
    run.start();
    const engine::Size canvas = engine::director().visibleSize();
    for (int i = 0; i < 7; ++i) {
        run.layer()->generateBall(0);
    }
    for (engine::Node* node : run.layer()->getBallHolder()->children()) {
        auto* ball = static_cast<DBBall*>(node);
        const float s = ball->getSizeFactor();
        ASSERT_GE(s, 0.6f);
        ASSERT_LT(s, 1.0f);
        const std::vector<Vec2> points = ball->hopPoints();
        ASSERT_EQ(points.size(), 50u);
        const float side = ball->getFromLeft() ? 1.0f : -1.0f;
        EXPECT_GT(points.front().y, 0);
        EXPECT_NEAR(points[24].y, (canvas.height - 700) * s, 0.01f);
        EXPECT_NEAR(points.back().x, side * canvas.width / 2 * s, 0.01f);
        EXPECT_EQ(points.back().y, 0);
        EXPECT_NEAR(ball->hopDuration(), 1.25f * std::sqrt(s), 1e-5f);
        const float w = ball->contentSize().width * ball->scale();
        EXPECT_GE(w, 100 - 0.01f);
        EXPECT_LT(w, 200);
    }
}

// A ball starts 100 beyond an edge; six hops, each ending on the ground, carry it 3 W s,
// past the other edge, and then it goes.
TEST(DodgeBallBall, SixHopsLandOnTheGroundAndCrossTheScreen) {
    DodgeBallRun run;
    run.start();
    run.runner()->removePhysicsBody();  // no hit may end the round
    run.layer()->generateBall(0);
    auto* ball = static_cast<DBBall*>(run.layer()->getBallHolder()->children().back());
    ball->retain();
    const float w = engine::director().visibleSize().width;
    const float half = ball->contentSize().width * ball->scale() / 2;
    const float startX = ball->positionX();
    EXPECT_NEAR(std::abs(startX - w / 2), w / 2 + half + 100, 0.01f);
    int frames = 0;
    while (ball->parent() && frames++ < 60 * 10) {
        run.game.frames(1);
    }
    EXPECT_NEAR(float(frames) / 60, 6 * ball->hopDuration(), 0.1f);  // the speed-up has begun
    EXPECT_EQ(ball->positionY(), 500);                               // where the last hop ended, exactly
    const float travelled = std::abs(ball->positionX() - startX);
    EXPECT_NEAR(travelled, 3 * w * ball->getSizeFactor(), 0.5f);
    EXPECT_GT(std::abs(ball->positionX() - w / 2), w / 2 + half);
    ball->release();
}

// One ball at the start and one every 1.5 s; with eight in flight none is made, and a
// missed one is not made up later.
TEST(DodgeBallBall, BallsComeEveryOneAndAHalfSecondsAndNeverMoreThanEight) {
    DodgeBallRun run;
    run.start();
    run.runner()->removePhysicsBody();
    const int before = DBBall::s_ballNumber;
    run.game.seconds(1.5f);
    EXPECT_EQ(run.balls(), 2u);
    engine::Node* holder = run.layer()->getBallHolder();
    while (holder->children().size() < 8) {
        holder->addChild(engine::Node::create());
    }
    run.game.seconds(1.5f);
    EXPECT_EQ(DBBall::s_ballNumber, before + 1);
    holder->removeChild(holder->children().back());
    run.game.seconds(0.1f);
    EXPECT_EQ(holder->children().size(), 7u);
    run.game.seconds(1.45f);
    EXPECT_EQ(holder->children().size(), 8u);
}

}  // namespace
