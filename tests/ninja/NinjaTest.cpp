// The colour game: the colours dealt to the strengths, the platforms with their enemies, the
// three jumps of an airtime, running off an end, and a fall that ends the round once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/ninja/NinjaRun.h"

namespace {

constexpr const char* kJumpSound = "sound_jump01.mp3";
constexpr const char* kDropSound = "sound_la_drop.mp3";

TEST(NinjaColours, EveryShuffleLeavesTheHeroesColourOnItsRank) {
    NinjaRun run(1080, 1, false);
    for (int i = 0; i < 200; ++i) {
        // Rank 3 stays at index 2 through each shuffle, while the other four ranks may change
        // places.
        NIRunner::shuffleRanks();
        // A copy, because the sort below must not reorder the ranks the game itself reads.
        std::vector<int> ranks = NIRunner::s_vRanks;
        ASSERT_EQ(ranks[2], 3);
        std::sort(ranks.begin(), ranks.end());
        // Sorted, the ranks must be exactly 1 to 5, so a shuffle that lost or repeated one would
        // fail here even with the 3 in place.
        ASSERT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

TEST(NinjaPlatforms, TheFirstSpansTheScreenAndTheOthersCarryOneEnemyPer540) {
    for (long seed : {1L, 5L, 9L}) {
        NinjaRun run(1080, seed, false);
        NIStick* first = run.stick(0);
        EXPECT_EQ(first->position(), engine::Vec2(-100, 0));
        EXPECT_EQ(first->getSize(), engine::Size(1080, 672));
        EXPECT_EQ(first->getEnemyCount(), 0);
        for (int i = 1; i < NIStickGroup::kStickCount; ++i) {
            NIStick* stick = run.stick(i);
            NIStick* before = run.stick(i - 1);
            const int count = stick->getEnemyCount();
            // Each platform starts 324 after the end of the one before. The first ends at -100 +
            // 1080 = 980, so the second starts at 1304.
            EXPECT_FLOAT_EQ(stick->positionX(), before->positionX() + before->getSize().width + 324);
            EXPECT_FLOAT_EQ(stick->getSize().width, 540.0f * float(count));
            const float height = stick->getSize().height;
            EXPECT_TRUE(height == 672 || height == 742 || height == 602) << height;
            for (int k = 0; k < NIStick::kMaxEnemies; ++k) {
                NIEnemy* enemy = stick->getEnemies()[size_t(k)];
                // The enemy slots are a fixed number per platform; those past the count stay
                // hidden, and their rank and place are not checked.
                ASSERT_EQ(enemy->isVisible(), k < count);
                if (k >= count) {
                    continue;
                }
                EXPECT_NE(enemy->getRank(), 3);
                EXPECT_FLOAT_EQ(enemy->positionY(), height);
                // The right edge of enemy k, its middle plus half its scaled width, stands k * 540
                // in from the platform's end. With two enemies on a width of 1080 the edges lie at
                // 1080 and 540.
                EXPECT_NEAR(enemy->positionX() + enemy->contentSize().width * enemy->scaleX() / 2,
                            stick->getSize().width - 540.0f * float(k), 1e-3f);
                // Only the enemy nearest the end of a four-enemy platform runs fast, and only when
                // its rank is above the hero's 3.
                EXPECT_EQ(enemy->getRunFast(), k == 0 && count == 4 && enemy->getRank() > 3);
            }
        }
    }
}

TEST(NinjaJump, ThreeJumpsAnAirtimeAndALandingGivesThemBack) {
    NinjaRun run;
    run.tap();  // a jump on the wide first platform lands on it again
    EXPECT_TRUE(run.hero()->getJumping());
    run.game.seconds(0.6f);
    ASSERT_FALSE(run.hero()->getJumping());
    EXPECT_EQ(run.layer()->getStickGroup()->getTiedStick(), run.stick(0));
    EXPECT_FLOAT_EQ(run.hero()->getBottomY(), run.stick(0)->getSize().height);
    EXPECT_EQ(run.hero()->getJumpCount(), 0);
    // Four taps, five frames apart, all fall within one airtime; the fourth must neither raise the
    // count nor play a sound.
    for (int i = 0; i < 4; ++i) {
        run.tap();
        run.game.frames(5);
    }
    EXPECT_EQ(run.hero()->getJumpCount(), 3);
    EXPECT_EQ(run.played(kJumpSound), 1 + 3);
}

TEST(NinjaJump, RunningOffAnEndSpendsAJump) {
    NinjaRun run;
    // No tap is made here, so the jump that ends this loop can only come from leaving the
    // platform. The 120 frames keep a hero that never leaves it from hanging the test.
    for (int i = 0; i < 120 && !run.hero()->getJumping(); ++i) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.hero()->getJumping());
    const engine::Rect box = run.hero()->getWorldBoundBox(false);
    EXPECT_GE(box.minX(), run.stick(0)->getWorldBoundBox().maxX());
    EXPECT_EQ(run.hero()->getJumpCount(), 1);
    EXPECT_EQ(run.played(kJumpSound), 1);
}

// Every platform sees a hero below the screen; the first to see it ends the round, once.
TEST(NinjaJump, AFallBelowTheScreenEndsTheRoundOnce) {
    NinjaRun run;
    run.tap();
    run.hero()->setPositionY(-300);
    run.game.frames(1);
    ASSERT_TRUE(run.hero()->getDead());
    run.game.frames(3);
    EXPECT_EQ(run.played(kDropSound), 1);
    // A dead hero ignores the tap, so the one jump sound is still that of the first tap.
    run.tap();
    EXPECT_EQ(run.played(kJumpSound), 1);
    for (int i = 0; i < 10 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(run.played(kDropSound), 1);
}

}  // namespace
