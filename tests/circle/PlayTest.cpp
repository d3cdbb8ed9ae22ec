// Playing the Circle game: the charge, short and long jumps, passing a hoop and dying at one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Classes/scene/Circle/CIRopeCircleNode.h"
#include "Classes/scene/SceneBase/GLParTrackNode.h"
#include "tests/circle/CircleRun.h"

namespace {

constexpr float kW = 1080, kH = 1920;
const float kB = CircleGameLayer::groundY();
constexpr float kFarHoopX = 2400;  // beyond every short jump of these tests

int previewDots(const CircleRun& run) {
    const auto& parts = run.power()->getPreview()->children();
    return parts.empty() ? -1 : int(parts.front()->children().size());
}

// A release at once jumps with 0.1: 0.2 (W - 150) wide and 0.1 (0.65 H - 325) high in 0.28 s.
// It lands short of the hoop, which stays armed for the next try; a full charge then takes the
// hero far above the opening, where it drops dead, and the round ends.
TEST(CirclePlay, AShortJumpLandsShortAndAFullOneDiesAboveTheHoop) {
    CircleRun run;
    run.start();
    run.replaceHoop({1000, 1000}, 300);
    run.charge(0);
    float peak = 0;
    int frames = 0;
    while (!run.power()->getCanTouch() && frames < 60) {
        run.game.frames(1);
        ++frames;
        peak = std::max(peak, run.hero()->getWorldPosition().y - kB);
    }
    EXPECT_NEAR(frames, 0.28f * 60, 1.5f);
    EXPECT_NEAR(peak, 0.1f * (0.65f * kH - 325), 2);
    EXPECT_NEAR(run.hero()->getWorldPosition().x, 150 + 0.2f * (kW - 150), 0.5f);
    EXPECT_EQ(run.hero()->getJumpTimes(), 1);
    EXPECT_EQ(run.layer()->getRopeCicleParent02()->children().size(), 1u);  // still armed
    EXPECT_EQ(run.score(), 0);

    run.game.down(540, 900);
    run.game.frames(45);
    EXPECT_NEAR(run.power()->charge(), std::sqrt(0.5f), 0.01f);
    run.game.frames(55);
    EXPECT_FLOAT_EQ(run.power()->charge(), 1);  // full after 1.5 s, and it holds
    run.game.up(540, 900);
    for (int i = 0; i < 60 && !run.hero()->getGlRoleDead(); ++i) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_LE(run.hero()->getWorldPosition().x, run.layer()->getNewestCircle()->getCentre().x);
    run.power()->setCanTouch(true);  // as a landing in the frame of the death would
    run.charge(3);
    EXPECT_EQ(run.power()->getPressTimes(), 2);  // a dead hero takes no touch
    for (int i = 0; i < 150 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

// The hoop is put where the hero's centre meets its middle for a hold of 36 frames.
TEST(CirclePlay, APassScoresAndTheNextHoopSlidesIn) {
    CircleRun run;
    run.start();
    const float p = std::sqrt(36.0f / 90);
    const float width = 2 * (kW - 150) * p, height = (0.65f * kH - 325) * p;
    const float hx = 150 + width / 2;
    const float w = run.hero()->contentSize().width * run.hero()->getOriginRoleScale();
    const float h = run.hero()->contentSize().height * run.hero()->getOriginRoleScale();
    const float x = hx - w / 2 - 150 - width / 2;
    const float hy = kB + height * (1 - x * x / (width * width / 4)) + h / 2;
    run.replaceHoop({hx, hy}, 250);
    run.charge(36);
    run.runUntilReady(120);
    ASSERT_FALSE(run.hero()->getGlRoleDead());
    EXPECT_EQ(run.score(), 1);
    EXPECT_NEAR(run.hero()->getWorldPosition().x, 150, 0.5f);
    EXPECT_EQ(run.hero()->getJumpTimes(), 0);
    EXPECT_EQ(run.hero()->getPrePosX(), 150);
    const auto& hoops = run.layer()->getRopeCicleParent01()->children();
    ASSERT_EQ(hoops.size(), 1u);  // the passed one is gone, the next has slid in
    EXPECT_TRUE(run.layer()->getRopeCicleParent02()->children().empty());
    const engine::Vec2 next = hoops.front()->parent()->convertToWorld(hoops.front()->position());
    EXPECT_GT(next.x, 150);
    EXPECT_LE(next.x, kW - 100);
}

// Falling from the ground itself (a death in the frame of a landing) still ends the round.
TEST(CirclePlay, ADropFromTheGroundEndsTheRound) {
    CircleRun run;
    run.start();
    run.hero()->drop();
    EXPECT_TRUE(run.hero()->getGlRoleDead());
    for (int i = 0; i < 120 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

TEST(CirclePlay, ThePreviewShowsDuringTheFirstThreePressesOnly) {
    CircleRun run;
    run.start();
    run.replaceHoop({kFarHoopX, 1000}, 300);
    for (int press = 1; press <= 4; ++press) {
        run.game.down(540, 900);
        run.game.frames(4);
        EXPECT_EQ(previewDots(run) > 0, press <= 3) << press;
        run.game.up(540, 900);
        EXPECT_EQ(previewDots(run), 0);
        run.runUntilReady(60);
        ASSERT_TRUE(run.power()->getCanTouch());
    }
    EXPECT_EQ(run.hero()->getJumpTimes(), 4);
    EXPECT_EQ(run.score(), 0);
}

}  // namespace
