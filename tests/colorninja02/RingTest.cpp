// The numbered ring's pieces: the disc's sectors and labels, the levels' sizes, speeds and
// target lists, and which angles lie in a sector.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "Classes/scene/AA/AANumberCircle.h"
#include "tests/colorninja02/CN2Run.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(NumberedDisc, OneSectorHasOnlyACentredOneAndTwoSplitAlongTheHorizontal) {
    // Nothing is played here. The run brings up the application in which the discs are made, and
    // `false` leaves the card open.
    CN2Run run(1080, 1, false);
    AANumberCircle* one = AANumberCircle::create(1, 300);
    EXPECT_TRUE(one->getDividers().empty());
    ASSERT_EQ(one->getNumberCount(), 1);
    EXPECT_EQ(one->getNumberLabel(0)->getCurNumber(), 1);
    EXPECT_EQ(one->getNumberLabel(0)->position(), engine::Vec2());
    EXPECT_FLOAT_EQ(one->getNumberLabel(0)->rotation(), 0);
    EXPECT_FLOAT_EQ(one->getCircleRadius(), 300);

    AANumberCircle* two = AANumberCircle::create(2, 300);
    ASSERT_EQ(two->getDividers().size(), 2u);
    ASSERT_EQ(two->getNumberCount(), 2);
    EXPECT_NEAR(two->getNumberLabel(0)->positionX(), 0, 1e-3f);
    // Labels sit at 0.6 of the radius: 0.6 * 300 = 180.
    EXPECT_NEAR(two->getNumberLabel(0)->positionY(), 180, 1e-3f);
    EXPECT_NEAR(two->getNumberLabel(1)->positionY(), -180, 1e-3f);
    // A half turn may be given as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(two->getNumberLabel(1)->rotation()), 180, 1e-3f);  // upside down
}

TEST(NumberedDisc, LabelsShrinkWithTheSectorsDownToAFloor) {
    CN2Run run(1080, 1, false);
    const float cell = 280;  // the digits' height
    // Digit height as a share of the radius: 1.4 / count, but at least 0.28. Four sectors give
    // 0.35; nine would give about 0.16 and are held at 0.28.
    const std::map<int, float> heights = {{2, 0.7f}, {3, 0.7f * 2 / 3}, {4, 0.35f}, {5, 0.28f}, {9, 0.28f}};
    for (auto [count, share] : heights) {
        AANumberCircle* disc = AANumberCircle::create(count, 100);
        ASSERT_EQ(disc->getNumberCount(), count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(disc->getNumberLabel(k)->getCurNumber(), k + 1);
            EXPECT_NEAR(disc->getNumberLabel(k)->scale() * cell, share * 100, 1e-3f) << count;
            // Label 0 is at the top and the rest follow counterclockwise. With four sectors, k = 1
            // lies at pi, so at x = -60 on this disc of radius 100.
            const float angle = kPi / 2 + 2 * kPi * float(k) / float(count);
            EXPECT_NEAR(disc->getNumberLabel(k)->positionX(), 60 * std::cos(angle), 1e-3f) << count;
            EXPECT_NEAR(disc->getNumberLabel(k)->positionY(), 60 * std::sin(angle), 1e-3f) << count;
        }
    }
}

// One expected row: the level counted from 0, its sectors, and its speed on a screen 1080 wide.
struct Level {
    int index, sectors;
    float speed;
};

TEST(RingLevels, SectorsCycleAndTheSpeedRisesEveryFiveLevelsUpToItsCap) {
    CN2Run run(1080, 1, false);
    CN2GuankiaManager* levels = CN2GuankiaManager::getInstance();
    // The manager is shared, so it is put back to its first level before the levels are counted.
    levels->refresh();
    // Sectors are 3 + index % 5. The base speed is 1300, plus 100 for each five levels up to 1800,
    // less 5% for each sector above three. Level 9 has 7 sectors: 1400 * 0.8 = 1120.
    const Level expected[] = {{0, 3, 1300},  {1, 4, 1235},  {4, 7, 1040},  {5, 3, 1400},  {9, 7, 1120},
                              {24, 7, 1360}, {25, 3, 1800}, {29, 7, 1440}, {30, 3, 1800}, {34, 7, 1440}};
    for (const Level& level : expected) {
        // The levels are climbed one way, so the rows must stay in rising order.
        while (levels->getGuankiaIndex() < level.index) {
            levels->gotoNextGuankia();
        }
        EXPECT_EQ(levels->getSectorCount(), level.sectors) << level.index;
        EXPECT_NEAR(levels->getSpeed(), level.speed, 0.01f) << level.index;
    }
}

TEST(RingLevels, TheSpeedFollowsTheScreensWidth) {
    CN2Run run(864, 1, false);
    // 864 / 1080 = 0.8, applied to the first level's 1300.
    EXPECT_FLOAT_EQ(CN2GuankiaManager::getInstance()->getSpeed(), 1300 * 0.8f);
}

// Every number twice, never 1 first and never one number twice in a row.
TEST(RingLevels, TargetListsHoldEachNumberTwiceAndNeverRepeatAtOnce) {
    CN2Run run(1080, 3, false);
    CN2GuankiaManager* levels = CN2GuankiaManager::getInstance();
    levels->refresh();
    // 200 levels go through the cycle of 3 to 7 sectors 40 times, each with a new list.
    for (int level = 0; level < 200; ++level, levels->gotoNextGuankia()) {
        const std::vector<int>& targets = levels->getTargets();
        ASSERT_EQ(int(targets.size()), 2 * levels->getSectorCount());
        EXPECT_NE(targets.front(), 1) << level;
        std::map<int, int> counts;
        for (size_t i = 0; i < targets.size(); ++i) {
            ++counts[targets[i]];
            if (i > 0) {
                ASSERT_NE(targets[i], targets[i - 1]) << level;
            }
        }
        for (int k = 1; k <= levels->getSectorCount(); ++k) {
            EXPECT_EQ(counts[k], 2) << level;
        }
    }
    // The size is read again on each pass, so the whole list is handed out only if popping leaves
    // `getTargets()` at full length.
    for (size_t i = 0; i < levels->getTargets().size(); ++i) {
        levels->getAndPopCurrentNumber();
    }
    EXPECT_TRUE(levels->isGuankiaFinished());
}

struct AngleCase {
    int sectors, number;
    float angle;
    bool inside;
};

TEST(RingSectors, SectorOneIsCentredUpwardsAndEdgesCountAsInside) {
    CN2Run run(1080, 1, false);
    CN2GuankiaManager* levels = CN2GuankiaManager::getInstance();
    // With three sectors of 120 degrees, sector 1 spans 30 to 150, sector 2 spans 150 to 270 and
    // sector 3 spans 270 to 390. Angle 0 is therefore in sector 3, as 360.
    const float third = 2 * kPi / 3;
    const AngleCase cases[] = {
        {3, 1, kPi / 2, true},
        {3, 1, kPi / 2 + third / 2 + 0.01f, false},
        {3, 2, kPi / 2 + third / 2 + 0.01f, true},
        {3, 2, -kPi / 2 - 0.01f, true},  // reached by a whole turn
        {3, 3, -kPi / 2 + 0.01f, true},
        {3, 3, 0, true},
        {3, 2, 0, false},
        {4, 4, 0, true},
        {4, 2, kPi, true},
        {4, 3, -kPi / 2, true},
        {4, 1, -kPi / 2, false},
    };
    for (const AngleCase& c : cases) {
        // `getColorAngles` is given just a number, so the manager must first stand on a level with
        // the row's sector count. Counts outside 3 to 7 do not come up, and such a row would loop
        // forever.
        while (levels->getSectorCount() != c.sectors) {
            levels->gotoNextGuankia();
        }
        const ColorAngles sector = CN2RoleSprite::getColorAngles(c.number);
        EXPECT_EQ(CN2RoleSprite::isAngleInColorAngles(c.angle, sector), c.inside)
            << c.sectors << " sectors, number " << c.number << ", angle " << c.angle;
        // Both edges belong to the sector, so a hero exactly on a border is inside both
        // neighbours.
        EXPECT_TRUE(CN2RoleSprite::isAngleInColorAngles(sector.start, sector));
        EXPECT_TRUE(CN2RoleSprite::isAngleInColorAngles(sector.end, sector));
        EXPECT_FALSE(CN2RoleSprite::isAngleInColorAngles(sector.end + 0.001f, sector));
    }
}

}  // namespace
