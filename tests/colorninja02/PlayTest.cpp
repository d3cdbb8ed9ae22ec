// Playing the numbered ring: the taps that start, score and kill, leaving the target's sector,
// a sector's two uses, and the change of level.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/SceneBase/VKLabel.h"
#include "tests/colorninja02/CN2Run.h"

namespace {

constexpr const char* kHitSound = "sound_gl_power.mp3";
constexpr const char* kDeathSound = "sound_la_fast.mp3";

TEST(RingPlay, TheCardsTouchLeavesTheHeroAndTheNextTapStartsItClockwise) {
    CN2Run run;
    const engine::Vec2 start = run.hero()->position();
    EXPECT_NEAR(start.x, 540, 1e-3f);
    // 860 + 350 + 60 = 1270.
    EXPECT_NEAR(start.y, 860 + 350 + 60, 1e-3f);  // the ring's top, and the gap to the track
    run.game.seconds(1);
    EXPECT_FALSE(run.hero()->getStart());
    EXPECT_EQ(run.hero()->position(), start);
    // The hero waits at the top, which is the middle of sector 1, so a first target of 1 could be
    // hit without moving.
    EXPECT_NE(run.hero()->getCurRoleId(), 1);
    EXPECT_EQ(run.layer()->getTargetNumber()->getNumberLabel()->getCurNumber(), run.hero()->getCurRoleId());
    run.tap();
    EXPECT_TRUE(run.hero()->getStart());
    EXPECT_GT(run.hero()->positionX(), start.x);  // to the right across the top
    // atan2(0, 1) is 0: the hero is about level at the top, and the 10 leaves room for the frame
    // it has already run.
    EXPECT_NEAR(run.hero()->rotation(), std::atan2(0, 1), 10);
    EXPECT_EQ(run.score(), 0);
}

TEST(RingPlay, ARightTapScoresTurnsTheHeroAndUsesTheSectorOnce) {
    CN2Run run;
    run.tap();
    ASSERT_TRUE(run.runIntoTarget());
    // Target and base scale are read before the tap, because a hit moves the hero on to its next
    // number.
    const int target = run.hero()->getCurRoleId();
    const float base = run.ring()->getBaseScale();
    run.tap();
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.played(kHitSound), 1);
    EXPECT_FALSE(run.hero()->isClockwise());
    EXPECT_TRUE(run.hero()->isFlippedX());
    EXPECT_NE(run.hero()->getCurRoleId(), target);
    EXPECT_EQ(run.layer()->getTargetNumber()->getNumberLabel()->getCurNumber(), run.hero()->getCurRoleId());
    // Numbers count from 1 but the ring's sectors from 0, hence the `- 1`.
    EXPECT_EQ(run.ring()->getUses(target - 1), 1);
    // Gives the used label time to reach its new size, and shows that the turned hero runs on
    // without dying.
    run.game.seconds(0.5f);
    // After one use the label stands at 0.5^0.7, about 0.616 of its base scale.
    EXPECT_NEAR(run.ring()->getNumberLabel(target - 1)->scale(), base * std::pow(0.5f, 0.7f), 1e-3f);
    EXPECT_FALSE(run.hero()->isDead());
}

TEST(RingPlay, ATapOutsideTheTargetKillsAndLaterTapsDoNothing) {
    CN2Run run;
    run.tap();
    run.game.frames(2);  // still in sector 1, which is never the first target
    ASSERT_FALSE(run.hero()->isOnRightColor());
    run.tap();
    EXPECT_TRUE(run.hero()->isDead());
    EXPECT_EQ(run.played(kDeathSound), 1);
    const engine::Vec2 at = run.hero()->position();
    run.tap();
    run.game.seconds(0.5f);
    EXPECT_EQ(run.hero()->position(), at);
    EXPECT_EQ(run.played(kDeathSound), 1);
    EXPECT_EQ(run.score(), 0);
    // With the 0.5 s above and a frame for each of the two taps, this is about 0.98 s after the
    // death. The 0.1 s below passes 1.08 s, so the round's end must fall between the two.
    run.game.seconds(0.45f);
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.1f);
    EXPECT_TRUE(run.gameOver());
}

// The hero passes other sectors unharmed and dies only on leaving its target's.
TEST(RingPlay, LeavingTheTargetsSectorUntappedKills) {
    // The speed follows the width, so the steps per frame differ. The rule must hold for each of
    // them.
    for (int width : {864, 1080, 1440}) {
        CN2Run run(width);
        run.tap();
        ASSERT_TRUE(run.runIntoTarget()) << width;
        // Kept from before the death, so that both the living and the dying angle are measured
        // against the same sector.
        const ColorAngles sector = CN2RoleSprite::getColorAngles(run.hero()->getCurRoleId());
        while (!run.hero()->isDead()) {
            // Checked on each frame the hero is alive. If it left the sector and lived on, this
            // would stop the test instead of looping on.
            ASSERT_TRUE(CN2RoleSprite::isAngleInColorAngles(run.hero()->getCurAngle(), sector)) << width;
            run.game.frames(1);
        }
        EXPECT_FALSE(CN2RoleSprite::isAngleInColorAngles(run.hero()->getCurAngle(), sector)) << width;
        EXPECT_EQ(run.played(kDeathSound), 1) << width;
        run.game.seconds(1.05f);
        EXPECT_TRUE(run.gameOver()) << width;
    }
}

TEST(RingPlay, AFinishedLevelBringsInTheNextRingWhoseHeroWaitsForATap) {
    CN2Run run;
    run.tap();
    // The first level has three sectors with two uses each, so six hits finish it.
    for (int hit = 0; hit < 6; ++hit) {
        ASSERT_TRUE(run.runIntoTarget()) << hit;
        run.tap();
    }
    EXPECT_EQ(run.score(), 6);
    for (int k = 0; k < 3; ++k) {
        // Each old sector has been used twice, so zeros here mean that the uses already start
        // afresh for the next level.
        EXPECT_EQ(run.ring()->getUses(k), 0);
    }
    EXPECT_FALSE(run.layer()->getCanTap());
    EXPECT_FALSE(run.hero()->getStart());
    // Had this tap counted, the hero would have started or died, which the checks below would
    // show.
    run.tap();  // refused while the rings change over
    run.game.seconds(0.6f);
    EXPECT_EQ(run.ring()->getNumberCount(), 4);
    EXPECT_FALSE(run.layer()->getCanTap());
    // The change-over still blocks taps after 0.6 s and must be done by about 1.05 s.
    run.game.seconds(0.45f);
    ASSERT_TRUE(run.layer()->getCanTap());
    EXPECT_FALSE(run.hero()->getStart());
    EXPECT_EQ(run.layer()->getGameNode()->position(), engine::Vec2());
    EXPECT_NEAR(run.layer()->getTargetNumber()->positionY(), 0, 1e-3f);
    // The number breathes where it stands while its node has slid back.
    VKLabel* number = run.layer()->getTargetNumber()->getNumberLabel();
    EXPECT_EQ(number->position(), engine::Vec2(540, 1620));
    const float scale = number->scale();
    run.game.frames(5);
    // Five frames without a tap must change the scale, or the breathing has stopped.
    EXPECT_NE(number->scale(), scale);
    run.tap();
    EXPECT_TRUE(run.hero()->getStart());
    // The tap that starts a level is neither a hit nor a miss: the score stays at 6 and the hero
    // lives.
    EXPECT_EQ(run.score(), 6);
    EXPECT_FALSE(run.hero()->isDead());
}

}  // namespace
