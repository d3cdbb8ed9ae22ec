// The staircase's path and the cube-type generator over many seeds: the fairness rules and
// the traps hold for every cube, not only on average.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Classes/scene/TwoThree/TTCubeTypeGenerator.h"
#include "Classes/scene/TwoThree/TTData.h"
#include "engine/core/Random.h"

namespace {

constexpr int kCubes = 3000;

// Two parallel lists with one entry per cube: bigTwice[n] is the flag the generator set while
// drawing types[n].
struct Drawn {
    std::vector<TTCubeType> types;
    std::vector<bool> bigTwice;
};

Drawn draw(long seed) {
    engine::seedRandom(seed);
    Drawn drawn;
    // The generator learns which cube it is drawing from the number of types stored so far. Each
    // type must therefore be pushed before the next draw, or the generator would see the same
    // index twice.
    TTCubeTypeGenerator generator([&drawn] { return int(drawn.types.size()); });
    for (int n = 0; n < kCubes; ++n) {
        bool big = false;
        TTCubeType type = generator.getRandCubeType(big);
        drawn.types.push_back(type);
        drawn.bigTwice.push_back(big);
    }
    return drawn;
}

// Counts backwards from cube n, so Kill, Normal, Kill, Kill gives 2 for n = 3. It answers 0 if
// cube n is not a Kill, and a SuperKill ends the run too. The bound is tested before the index is
// cast to an unsigned type.
int longestKillRunEndingAt(const std::vector<TTCubeType>& types, int n) {
    int run = 0;
    while (n - run >= 0 && types[size_t(n - run)] == TTCubeType::Kill) {
        ++run;
    }
    return run;
}

TEST(TwoThreeTypes, FairnessRulesHoldForEveryCube) {
    int twices = 0, superKills = 0, kills = 0;
    for (long seed = 1; seed <= 20; ++seed) {
        Drawn drawn = draw(seed);
        const auto& t = drawn.types;
        // Far enough below zero that the first Twice of a seed passes the distance check.
        int lastTwice = -100;
        for (int n = 0; n < kCubes; ++n) {
            TTCubeType type = t[size_t(n)];
            SCOPED_TRACE(testing::Message() << "seed " << seed << " cube " << n);
            if (n <= 9) {
                ASSERT_EQ(type, TTCubeType::Normal);
            }
            ASSERT_TRUE(type == TTCubeType::Normal || type == TTCubeType::Kill || type == TTCubeType::Twice ||
                        type == TTCubeType::SuperKill);
            if (type == TTCubeType::Twice || type == TTCubeType::SuperKill) {
                ASSERT_GE(n, 40);
            }
            if (type == TTCubeType::SuperKill) {
                // Looking four cubes back cannot leave the list, because the assertion above has
                // already ended the test for a SuperKill below cube 40.
                ASSERT_EQ(t[size_t(n - 4)], TTCubeType::Twice);
                ASSERT_TRUE(drawn.bigTwice[size_t(n - 4)]);
                ++superKills;
            }
            if (type == TTCubeType::Twice) {
                ASSERT_GE(n - lastTwice, 8);
                lastTwice = n;
                ++twices;
                // The flag is set when the Twice is drawn, four cubes before the SuperKill it
                // announces. For the last four cubes that later cube was never drawn, so the
                // comparison is skipped there.
                bool tall = n + 4 < kCubes && t[size_t(n) + 4] == TTCubeType::SuperKill;
                if (n + 4 < kCubes) {
                    ASSERT_EQ(bool(drawn.bigTwice[size_t(n)]), tall);
                }
            }
            if (type == TTCubeType::Kill) {
                ++kills;
                ASSERT_LE(longestKillRunEndingAt(t, n), n <= 101 ? 2 : 3);
            }
        }
    }
    // Totals over 20 seeds of 3000 cubes, 60000 in all. They show that the conditional checks
    // above really ran and did not pass for want of such cubes.
    EXPECT_GT(twices, 100);
    EXPECT_GT(superKills, 30);
    EXPECT_GT(kills, 10000);
}

TEST(TwoThreeTypes, ADoubledJumpFromABigTwiceNeverLandsOnAThorn) {
    for (long seed = 1; seed <= 20; ++seed) {
        Drawn drawn = draw(seed);
        for (int n = 0; n + 8 < kCubes; ++n) {
            if (drawn.bigTwice[size_t(n)]) {
                // A normal jump spans four cubes and a doubled one eight: a big Twice at 40 has
                // its SuperKill at 44 and its landing at 48.
                TTCubeType landing = drawn.types[size_t(n) + 8];
                EXPECT_TRUE(landing == TTCubeType::Normal) << "seed " << seed << " cube " << n;
            }
        }
    }
}

TEST(TwoThreeTypes, AForcedTallThornWithoutATwiceFourBackBecomesPlain) {
    engine::seedRandom(3);
    std::vector<TTCubeType> types;
    TTCubeTypeGenerator generator([&types] { return int(types.size()); });
    // The type is forced before the first draw, and the loop then runs up to and including cube
    // 60.
    generator.pushLimitedType(60, TTCubeType::SuperKill);
    for (int n = 0; n <= 60; ++n) {
        bool big = false;
        types.push_back(generator.getRandCubeType(big));
    }
    // A precondition of the test: with this seed cube 56 is no Twice, so the forced SuperKill at
    // 60 lacks its partner.
    ASSERT_NE(types[56], TTCubeType::Twice);
    EXPECT_EQ(types[60], TTCubeType::Normal);
}

TEST(TwoThreePath, RunsTurnAfterTheirLengthAndClimbAtFortyFiveDegrees) {
    engine::seedRandom(7);
    TTDataUtil* util = TTDataUtil::getInstance();
    util->clearData();
    std::vector<TTData> points;
    points.reserve(2000);
    for (int i = 0; i < 2000; ++i) {
        points.push_back(util->generateNewData());
    }
    // The first run covers cubes 0 to 12. The corner cube still has the old direction, and the new
    // one shows from cube 13.
    EXPECT_TRUE(util->getData(12).turning);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(util->getData(i).turning) << i;
    }
    EXPECT_EQ(util->getData(13).direction, TTDirection::UpLeft);
    int runStart = 0;
    for (int i = 1; i < 2000; ++i) {
        const TTData& p = util->getData(i);
        ASSERT_TRUE(p.direction == TTDirection::UpRight || p.direction == TTDirection::UpLeft);
        // 84.8528 is 120 times the sine of 45 degrees, so neighbouring cubes lie 120 units apart
        // along the slope.
        EXPECT_NEAR(p.y - util->getData(i - 1).y, 84.8528f, 0.05f);
        EXPECT_NEAR(std::abs(p.x - util->getData(i - 1).x), 84.8528f, 0.05f);
        // The previous cube was a corner, so cube i opens a new run and the finished one holds i -
        // runStart cubes: with the corner at 12, i is 13 and the first run counts 13.
        if (util->getData(i - 1).turning) {
            int cubes = i - runStart;
            EXPECT_TRUE(cubes == 9 || (cubes >= 11 && cubes <= 40) || runStart == 0) << "run at " << runStart;
            EXPECT_NE(p.direction, util->getData(i - 1).direction);
            runStart = i;
        } else {
            EXPECT_EQ(p.direction, util->getData(i - 1).direction);
        }
        EXPECT_EQ(util->getData(i, true).turning, p.turning);
    }
}

TEST(TwoThreePath, DirectionsStepAlongTheirCycle) {
    TTDirection out;
    TTData::changeDirection(TTDirection::UpRight, true, out);
    EXPECT_EQ(out, TTDirection::UpLeft);
    TTData::changeDirection(TTDirection::UpLeft, false, out);
    EXPECT_EQ(out, TTDirection::UpRight);
    TTData::changeDirection(TTDirection::DownRight, true, out);
    EXPECT_EQ(out, TTDirection::UpRight);
    EXPECT_TRUE(TTData::isMoveRightDirection(TTDirection::DownRight));
    EXPECT_FALSE(TTData::isMoveRightDirection(TTDirection::UpLeft));
}

}  // namespace
