// Playing Relay: the charged jump, the touches a jump refuses, passing a wall and dying on
// one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGBricksGroup.h"
#include "Classes/scene/Relay/RGBricksNode.h"
#include "Classes/scene/Relay/RGGameMenu.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGRoleVelProgress.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/Relay/VKPressButton.h"
#include "tests/relay/RelayRun.h"

namespace {

/// Runs frames until the runner lands; the number run.
int untilLanded(RelayRun& run) {
    int frames = 0;
    while (run.runner()->getJumping() && frames < 200) {
        run.game.frames(1);
        ++frames;
    }
    return frames;
}

// A release in the frame of the touch hops 50 high on the spot (with the run going on);
// a charge held past 0.8 s is full.
TEST(RelayPlay, TheChargeSetsTheJumpsLengthAndHeight) {
    RelayRun run;
    run.start();
    run.layer()->getBricksGroup()->clearAllBricks();  // an open track
    RGRoleSprite* runner = run.runner();
    const float ground = runner->positionY();
    run.game.down(540, 960);
    run.game.up(540, 960);
    run.game.frames(1);
    ASSERT_TRUE(runner->getJumping());
    float top = ground;
    while (runner->getJumping()) {
        run.game.frames(1);
        top = std::max(top, runner->positionY());
    }
    EXPECT_NEAR(top - ground, 50, 2);
    run.layer()->getBricksGroup()->clearAllBricks();  // the landing placed the next wall
    run.game.down(540, 960);
    run.game.frames(60);
    EXPECT_NEAR(runner->getVelProgress()->getPercentage(), 1, 1e-4f);
    const float x = runner->positionX();
    run.game.up(540, 960);
    run.game.frames(1);
    const float duration = float(untilLanded(run) + 1) / 60;
    EXPECT_NEAR(duration, 1.3f, 0.05f);
    EXPECT_NEAR(runner->positionX() - x, 1400, 10);
    EXPECT_NEAR(runner->getVelProgress()->getPercentage(), 0, 1e-4f);
}

// A finger put down during a jump is not taken, even if it stays down past the landing;
// touches on the hidden buttons' places charge like any other.
TEST(RelayPlay, AFingerDownDuringAJumpIsRefused) {
    RelayRun run;
    run.start();
    run.layer()->getBricksGroup()->clearAllBricks();
    RGRoleSprite* runner = run.runner();
    run.charge(10);
    run.game.frames(2);
    ASSERT_TRUE(runner->getJumping());
    run.game.down(540, 960);
    untilLanded(run);
    run.game.frames(5);
    run.game.up(540, 960);
    run.game.frames(2);
    EXPECT_FALSE(runner->getJumping());
    EXPECT_FALSE(run.layer()->getGameMenu()->isVisible());
    const float plateX = 350 - 150, plateY = relay::groundTop() / 2;
    run.game.down(plateX, plateY);
    run.game.frames(5);
    run.game.up(plateX, plateY);
    run.game.frames(1);
    EXPECT_TRUE(runner->getJumping());
    EXPECT_FALSE(runner->getMoving());
}

TEST(RelayPlay, APressButtonWhosePressRefusedRunsNoRelease) {
    RelayRun run;
    int releases = 0;
    bool accept = false;
    VKPressButton* button = VKPressButton::create(
        "re_button_on.png", "re_button_off.png", [&] { return accept; }, [&] { return ++releases > 0; });
    button->selected();
    button->unselected();
    EXPECT_EQ(releases, 0);
    accept = true;
    button->selected();
    button->unselected();
    EXPECT_EQ(releases, 1);
}

// Running on without a jump meets the first wall: the runner drops to the ground and the
// game-over screen follows; later touches jump no more.
TEST(RelayPlay, TouchingABrickEndsTheRound) {
    RelayRun run;
    run.start();
    RGRoleSprite* runner = run.runner();
    int frames = 0;
    while (!runner->getDead() && frames++ < 60 * 6) {
        run.game.frames(1);
    }
    ASSERT_TRUE(runner->getDead());
    EXPECT_EQ(run.score(), 0);
    EXPECT_TRUE(run.layer()->getGamePause());
    run.charge(5);
    run.game.frames(2);
    EXPECT_FALSE(runner->getJumping());
    for (int i = 0; i < 180 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

/// The middle of a plain wall's window, in the world's space.
float windowMiddle(const RGBricksNode& wall) {
    std::vector<float> ys;
    for (const RGBrickSprite* brick : wall.getBricks()) {
        ys.push_back(brick->positionY());
    }
    std::sort(ys.begin(), ys.end());
    size_t gap = 0;
    for (size_t k = 1; k < ys.size(); ++k) {
        gap = ys[k] - ys[k - 1] > ys[gap + 1] - ys[gap] ? k - 1 : gap;
    }
    return wall.positionY() + (ys[gap] + ys[gap + 1]) / 2;
}

// A jump whose top passes the middle of the window clears a plain wall. It scores in the
// air; the next wall comes at the landing, 1220 ahead of the runner.
TEST(RelayPlay, PassingAWallScoresInTheAirAndTheNextComesAtTheLanding) {
    RelayRun run;
    run.start();
    RGRoleSprite* runner = run.runner();
    RGBricksGroup* group = run.layer()->getBricksGroup();
    group->clearAllBricks();
    group->addNewBricks(RGBricksType::Node);
    const auto* wall = static_cast<const RGBricksNode*>(group->getLastBricks());
    const float u = relay::unit();
    const float rise = windowMiddle(*wall) - runner->positionY();
    const float wanted = (rise - 50) / (19 * u + 250);
    const int frames = int(std::lround((wanted * 100 - 5) / 95 * 48));
    const float p = (5 + 95 * float(frames) / 48) / 100;
    float height = 0, duration = 0, distance = 0;
    RGRoleSprite::getJumpData(p, height, duration, distance);
    const float step = RGRoleSprite::kRunSpeed / 60;
    const float release = wall->positionX() + 2 * u - distance / 2;
    run.game.frames(int((release - runner->positionX()) / step) - frames);
    run.charge(frames);
    bool scoredInAir = false;
    while (runner->getJumping() && !runner->getDead()) {
        run.game.frames(1);
        if (runner->getJumping()) {
            scoredInAir = scoredInAir || run.score() == 1;
            EXPECT_EQ(group->getLastBricks(), wall);
        }
    }
    ASSERT_FALSE(runner->getDead());
    EXPECT_TRUE(scoredInAir);
    ASSERT_NE(group->getLastBricks(), wall);
    EXPECT_NEAR(group->getLastBricks()->positionX() - runner->positionX(), 1220, step + 1);
}

}  // namespace
