// The FlyUp column: the order in which kinds are dealt, where obstacles stand, what scores
// and how the column renews itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Classes/scene/FlyUp/FUObstacleNodeManager.h"
#include "tests/flyup/FlyUpRun.h"

namespace {

// Plain numbers, so that kinds can be kept in sets and printed when a check fails.
int kindOf(FUObstacleNode* node) {
    return int(node->getObstacleType());
}

TEST(FlyUpColumn, EachRunOfFifteenOpensWithTheSlideThenTheBladesThenTheRest) {
    FlyUpRun run;
    FUObstacleNodeManager& manager = *FUObstacleNodeManager::getInstance();
    // The slide, kind 2, with these 3 blades and 11 others makes 15. As a run has 15 deals,
    // matching sets also prove that no kind came twice.
    const std::set<int> blades{15, 16, 17}, rest{18, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14};
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> dealtBlades, dealtRest;
        for (int i = 0; i < 15; ++i) {
            // The column has already dealt its own five by now. The counter passed in starts at 0
            // again, and each multiple of 15 must open a fresh run.
            int kind = kindOf(manager.createRand(cycle * 15 + i));
            EXPECT_EQ(kind, int(manager.getLastType()));
            if (i == 0) {
                EXPECT_EQ(kind, 2) << cycle;
            } else {
                (i < 4 ? dealtBlades : dealtRest).insert(kind);
            }
        }
        EXPECT_EQ(dealtBlades, blades) << cycle;
        EXPECT_EQ(dealtRest, rest) << cycle;
    }
}

TEST(FlyUpColumn, FiveObstaclesStand1800ApartAndTheLowestMakesWayForANewOne) {
    FlyUpRun run;
    FUObstacleGroup& column = *run.column();
    ASSERT_EQ(column.children().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // The heights are 1600, 3400, 5200, 7000 and 8800.
        EXPECT_FLOAT_EQ(run.obstacle(i)->positionY(), 1600 + 1800 * float(i)) << i;
        EXPECT_EQ(run.obstacle(i)->getIndex(), int(i));
    }
    EXPECT_EQ(kindOf(run.obstacle(0)), 2);
    EXPECT_EQ(column.getTargetObstacleNode(), run.obstacle(0));
    run.tap(false);
    // Kept before the column renews itself, to show that the survivors move down one place and are
    // not rebuilt.
    FUObstacleNode* second = run.obstacle(1);
    // In a window 1920 high this scrolls to -2559, which puts the lowest obstacle at -959, one
    // short of half a window below the bottom edge. The second scroll, to -2560, reaches -960 and
    // the obstacle goes.
    run.layer()->getScrollNode()->setPositionY(-1600 - run.height() / 2 + 1);
    run.game.frames(1);
    EXPECT_EQ(run.obstacle(0)->positionY(), 1600) << "not yet half a window below";
    run.layer()->getScrollNode()->setPositionY(-1600 - run.height() / 2);
    run.game.frames(1);
    ASSERT_EQ(column.children().size(), 5u);
    EXPECT_EQ(run.obstacle(0), second);
    // The new one continues the spacing from the old top: 8800 + 1800 = 10600.
    EXPECT_FLOAT_EQ(run.obstacle(4)->positionY(), 1600 + 1800 * 5);
    // The counter holds all obstacles made so far, five at the start and one more, and not those
    // still standing.
    EXPECT_EQ(column.getCounter(), 6);
}

// Held just below and then just above the first obstacle's pass height, the hero scores
// once, with the score sound, and the next obstacle becomes the target.
TEST(FlyUpColumn, AnObstacleScoresOnceWhenTheHerosBottomClearsItsPassHeight) {
    FlyUpRun run;
    run.tap(false);
    FULeadSprite& hero = *run.hero();
    FUObstacleNode& first = *run.obstacle(0);
    const float half = hero.getFactSize(false).height / 2;
    // The hero's position is its centre, so half its height is added to find where its bottom edge
    // meets the pass height: 1600 + 240 + half.
    const float line = first.positionY() + first.getPassHeight() + half;
    EXPECT_FLOAT_EQ(first.getPassHeight(), 40 + 200);
    // Without this the jump from the tap would go on and carry the hero away from the heights set
    // below.
    hero.stopActionByTag(FULeadSprite::kMoveTag);
    hero.setPositionY(line - 2);
    run.game.frames(1);
    const float camera = run.layer()->getScrollNode()->positionY();
    EXPECT_EQ(run.score(), 0);
    EXPECT_FALSE(first.getPassed());
    hero.setPositionY(line + 1);
    run.game.frames(1);
    EXPECT_EQ(run.score(), 1);
    EXPECT_TRUE(first.getPassed());
    EXPECT_EQ(run.column()->getTargetObstacleNode(), run.obstacle(1));
    // The hero stays above the line for ten more frames, in which a passed obstacle must not score
    // again.
    run.game.frames(10);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.effectCount("sound_gl_score.mp3"), 1);
    EXPECT_LT(run.layer()->getScrollNode()->positionY(), camera) << "the camera follows above 1000";
    EXPECT_FALSE(hero.getDead());
}

}  // namespace
