// The colour game: the colours dealt to the strengths, and the platforms with their enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/ninja/NinjaRun.h"

namespace {

TEST(NinjaColours, EveryShuffleLeavesTheHeroesColourOnItsRank) {
    NinjaRun run(1080, 1, false);
    for (int i = 0; i < 200; ++i) {
        NIRunner::shuffleRanks();
        std::vector<int> ranks = NIRunner::s_vRanks;
        ASSERT_EQ(ranks[2], 3);
        std::sort(ranks.begin(), ranks.end());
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
            EXPECT_FLOAT_EQ(stick->positionX(), before->positionX() + before->getSize().width + 324);
            EXPECT_FLOAT_EQ(stick->getSize().width, 540.0f * float(count));
            const float height = stick->getSize().height;
            EXPECT_TRUE(height == 672 || height == 742 || height == 602) << height;
            for (int k = 0; k < NIStick::kMaxEnemies; ++k) {
                NIEnemy* enemy = stick->getEnemies()[size_t(k)];
                ASSERT_EQ(enemy->isVisible(), k < count);
                if (k >= count) {
                    continue;
                }
                EXPECT_NE(enemy->getRank(), 3);
                EXPECT_FLOAT_EQ(enemy->positionY(), height);
                EXPECT_NEAR(enemy->positionX() + enemy->contentSize().width * enemy->scaleX() / 2,
                            stick->getSize().width - 540.0f * float(k), 1e-3f);
                EXPECT_EQ(enemy->getRunFast(), k == 0 && count == 4 && enemy->getRank() > 3);
            }
        }
    }
}

}  // namespace
