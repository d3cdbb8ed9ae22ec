// The BallDash hero and layer: the shuttle along the floor, the rise and the braked fall, the
// camera, the score as the best height, the death on a ball, and the two landings that the
// press-and-lift arithmetic would otherwise lose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleSprite.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"
#include "tests/balldash/BallDashRun.h"

namespace {

constexpr float kStand = 454;  // half the fact height of 108 above the floor line

TEST(BallDashHero, ShuttlesFromWallToWallOnTheFloorAndScoresNothingUntouched) {
    for (int width : {864, 1080, 1440}) {
        BallDashRun run(width);
        const float w = run.hero()->getFactSize(false).width;
        EXPECT_EQ(engine::director().visibleSize(), engine::Size(float(width), 1920)) << width;
        EXPECT_NE(engine::director().runningScene()->physicsWorld(), nullptr);
        EXPECT_FLOAT_EQ(w, 66);
        EXPECT_FLOAT_EQ(run.hero()->getFactSize(false).height, 108);
        EXPECT_FLOAT_EQ(run.hero()->positionY(), kStand);
        EXPECT_EQ(run.layer()->getGuideLayer(), nullptr);
        float least = run.width(), most = 0;
        for (int i = 0; i < 6 * 60; ++i) {
            run.game.frames(1);
            least = std::min(least, run.hero()->positionX());
            most = std::max(most, run.hero()->positionX());
            ASSERT_FLOAT_EQ(run.hero()->positionY(), kStand) << width << " at " << i;
        }
        // The turn at a wall falls within a frame of 15 units.
        EXPECT_NEAR(least, w / 2, 15) << width;
        EXPECT_NEAR(most, run.width() - w / 2, 15) << width;
        EXPECT_GE(least, w / 2) << width;
        EXPECT_LE(most, run.width() - w / 2) << width;
        EXPECT_EQ(run.score(), 0);
        EXPECT_FALSE(run.hero()->getDead());
        const auto shown = run.game.shown();
        EXPECT_EQ(
            std::count_if(shown.begin(), shown.end(),
                          [](const harness::Shown& s) { return s.picture == "gl_role_tail_square.png"; }),
            7);
    }
}

TEST(BallDashHero, APressRisesTheCameraFollowsAndTheScoreKeepsTheBestHeight) {
    BallDashRun run;
    run.clearTheWay();
    const float hold = 2 * run.height() / 5;
    run.press(800);
    run.game.seconds(2);
    EXPECT_NEAR(run.heroScreenY(), hold, 0.5);
    EXPECT_LT(run.world()->positionY(), 0);
    const int best = int(run.hero()->getJumpingHeight() / 100);
    EXPECT_GE(best, 20);
    EXPECT_EQ(run.score(), best);
    EXPECT_FALSE(run.hero()->getLeft());
    run.lift(100);
    EXPECT_TRUE(run.hero()->getLeft());
    ASSERT_TRUE(run.runUntil([&] { return run.hero()->getOnFloor(); }, 10 * 60));
    EXPECT_FLOAT_EQ(run.hero()->positionY(), kStand);
    EXPECT_GE(run.score(), best);
    run.hero()->setPositionY(kStand + 250);
    run.game.frames(1);
    EXPECT_GE(run.score(), best);
}

TEST(BallDashHero, AHeldPressEndsAtRestFourHeightsUpAndTheLiftFallsWithoutABrake) {
    BallDashRun run;
    run.clearTheWay();
    run.press();
    run.game.seconds(10.1f);
    EXPECT_NEAR(run.hero()->getJumpingHeight(), 4 * run.height(), 1);
    EXPECT_EQ(run.hero()->getRiseMove(), nullptr);
    run.lift();
    run.game.frames(1);
    EXPECT_LT(run.hero()->getJumpingHeight(), 4 * run.height());
    ASSERT_TRUE(run.runUntil([&] { return run.hero()->getOnFloor(); }, 4 * 60));
}

// A lift 5 s into a press brakes for 5 / 3 s over H / 3, above the standing height; the fall
// must still come down to where the floor check finds it.
TEST(BallDashHero, ABrakedFallAlwaysReachesTheFloor) {
    for (float pressed : {2.5f, 5.0f, 7.5f}) {
        BallDashRun run;
        run.clearTheWay();
        run.press();
        run.game.seconds(pressed);
        run.lift();
        run.game.frames(1);
        ASSERT_NE(run.hero()->getRiseMove(), nullptr) << pressed;
        EXPECT_NEAR(run.hero()->getRiseMove()->duration(), pressed / 3, 0.02) << pressed;
        ASSERT_TRUE(run.runUntil([&] { return run.hero()->getOnFloor(); }, 12 * 60)) << pressed;
        EXPECT_FLOAT_EQ(run.hero()->positionY(), kStand);
        EXPECT_EQ(run.hero()->getRiseMove(), nullptr);
    }
}

// The rise has not advanced when the lift comes in the frame of the press: no brake of
// duration 0, and the hero keeps a place it can land from.
TEST(BallDashHero, APressAndLiftInOneFrameLandAgain) {
    BallDashRun run;
    run.clearTheWay();
    run.game.frames(20);
    const float x = run.hero()->positionX();
    run.press();
    run.lift();
    run.game.frames(1);
    EXPECT_FALSE(std::isnan(run.hero()->positionX()));
    EXPECT_FALSE(std::isnan(run.hero()->positionY()));
    EXPECT_NE(run.hero()->positionX(), x);
    ASSERT_TRUE(run.runUntil([&] { return run.hero()->getOnFloor(); }, 30));
    EXPECT_FLOAT_EQ(run.hero()->positionY(), kStand);
}

// The floor check waits 0.1 s from the last touch, not from the first of two.
TEST(BallDashHero, TheFloorCheckWaitsATenthOfASecondFromTheLastTouch) {
    BallDashRun run;
    run.clearTheWay();
    run.press();
    run.game.frames(4);
    run.lift();
    run.game.frames(4);
    EXPECT_FALSE(run.hero()->getFloorCheckEnabled());
    run.game.frames(2);
    EXPECT_TRUE(run.hero()->getFloorCheckEnabled());
}

TEST(BallDashDeath, ABallKnocksTheHeroOutAndIsKnockedAwayAndTheRoundEnds) {
    BallDashRun run;
    run.press();
    ASSERT_TRUE(run.runUntil([&] { return run.hero()->getDead(); }, 10 * 60));
    EXPECT_FALSE(run.hero()->isVisible());
    EXPECT_EQ(run.hero()->runningActionCount(), 0);
    EXPECT_TRUE(run.layer()->getGameStop());
    const int score = run.score();
    EXPECT_GT(score, 0);
    engine::Touch touch;
    EXPECT_FALSE(run.layer()->eventTouchBegan(touch));
    run.game.seconds(0.9f);
    EXPECT_FALSE(run.gameOver());
    EXPECT_TRUE(run.runUntil([&] { return run.gameOver(); }, 20));
}

}  // namespace
