// Playing CrazyRun: the card's tap, turning, the score, and death at any wall.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/CrazyRun/CRRoadGroup.h"
#include "Classes/scene/CrazyRun/CRRoleSprite.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "tests/crazyrun/CrazyRunRun.h"

namespace {

TEST(CrazyRunPlay, TheCardsTapStartsWithoutTurningAndLaterTapsTurn) {
    CrazyRunRun run;
    EXPECT_FALSE(run.layer()->getRunning());
    run.tap();
    run.game.seconds(GuideLayer::kLeaveTime + 0.05f);  // the card swallows touches as it leaves
    ASSERT_TRUE(run.layer()->getRunning());
    EXPECT_EQ(run.layer()->getHeading(), CRRoadPoint::Up);
    EXPECT_FALSE(run.layer()->getRoleSprite()->isFlippedX());
    run.tap();
    run.game.frames(3);
    EXPECT_EQ(run.layer()->getHeading(), CRRoadPoint::Left);
    EXPECT_TRUE(run.layer()->getRoleSprite()->isFlippedX());
    EXPECT_NEAR(run.layer()->getHeadingAngle(), float(M_PI), 1e-5f);
    run.tap();
    run.game.frames(3);
    EXPECT_EQ(run.layer()->getHeading(), CRRoadPoint::Up);
    EXPECT_NEAR(run.layer()->getHeadingAngle(), float(M_PI / 2), 1e-5f);
}

// Running straight up meets the first corner's wall within about a second; the runner dies
// there, the score and the world stop, later taps change nothing, and game over follows.
TEST(CrazyRunPlay, AWallKillsAndEverythingStops) {
    CrazyRunRun run;
    run.tap();
    ASSERT_TRUE(run.runUntilDead(120));
    CrazyRunGameLayer* layer = run.layer();
    const int score = run.score();
    EXPECT_GT(score, 3);
    const engine::Vec2 world = layer->getGameBase()->position();
    const engine::Vec2 runner = layer->getRoleSprite()->position();
    run.game.frames(6);
    EXPECT_EQ(run.score(), score);
    EXPECT_EQ(layer->getGameBase()->position(), world);
    EXPECT_TRUE(layer->getGameSpeedController()->getPaused());
    run.tap();
    run.game.frames(3);
    EXPECT_EQ(layer->getHeading(), CRRoadPoint::Up);
    // Put back against the heading from the point of contact, so it stays by the wall.
    EXPECT_LT(std::hypot(layer->getRoleSprite()->position().x - runner.x,
                         layer->getRoleSprite()->position().y - runner.y),
              1.0f);
    for (int i = 0; i < 120 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

TEST(CrazyRunPlay, TheScoreCountsTenAGameSecond) {
    CrazyRunRun run;
    run.game.frames(30);
    EXPECT_EQ(run.score(), 0);
    run.tap();
    run.game.frames(30);
    EXPECT_NEAR(run.score(), 5, 1);
}

}  // namespace
