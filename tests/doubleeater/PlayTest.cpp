// Playing DoubleEater: the hops, the touches of each half, eating, the ways to die and the
// scroll that keeps the left hero on its line.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "Classes/scene/DoubleEater/DESceneParent.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "Classes/scene/GuideLayer.h"
#include "tests/doubleeater/DoubleEaterRun.h"
#include "tests/support/Shown.h"

namespace {

/// Into the empty cell beside a chicken; around bones.
int missChickens(const DEGridSprite& left, const DEGridSprite& right, int current) {
    const int eat = eatChickens(left, right, current);
    const bool chicken =
        left.getGridType() == DEGridType::Chicken || right.getGridType() == DEGridType::Chicken;
    return chicken ? 1 - eat : eat;
}

/// Onto bones; chickens are eaten on the way.
int eatBones(const DEGridSprite& left, const DEGridSprite& right, int current) {
    const int eat = eatChickens(left, right, current);
    const bool bone = left.getGridType() == DEGridType::Bone || right.getGridType() == DEGridType::Bone;
    return bone ? 1 - eat : eat;
}

const DEGridSprite* cellUnder(const DoubleEaterRun& run, int n) {
    const DEPlayerSprite* hero = run.hero(n);
    return run.unit(n)->getGridGroup()->getGridSprite({hero->getRow(), hero->getColumn()});
}

TEST(DoubleEaterPlay, TheCardsTouchSwitchesNothingAndEachHalfSwitchesItsOwnHero) {
    DoubleEaterRun run;
    run.start();
    EXPECT_TRUE(run.layer()->getGameStart());
    EXPECT_EQ(run.unit(1)->getCurRoadIndex(), 1);
    EXPECT_EQ(run.unit(2)->getCurRoadIndex(), 0);
    run.game.seconds(GuideLayer::kLeaveTime + 0.05f);
    const float w = run.game.director().visibleSize().width;
    run.game.tap(w / 2, 900);  // the middle belongs to the right half
    run.game.frames(1);
    EXPECT_EQ(run.unit(1)->getCurRoadIndex(), 1);
    EXPECT_EQ(run.unit(2)->getCurRoadIndex(), 1);
    run.game.tap(w / 2 - 1, 900);
    run.game.frames(1);
    EXPECT_EQ(run.unit(1)->getCurRoadIndex(), 0);
}

// A switch during a hop changes only the next hop, and two switches in one hop cancel.
TEST(DoubleEaterPlay, OnlyTheColumnAtTheStartOfAHopCounts) {
    DoubleEaterRun run;
    run.start();
    run.nextHop(1);
    DEPlayerSprite* hero = run.hero(1);
    const int column = hero->getColumn();
    run.tapUnit(1);
    run.game.frames(1);
    EXPECT_EQ(hero->getColumn(), column);
    run.nextHop(1);
    EXPECT_EQ(hero->getColumn(), 1 - column);
    run.tapUnit(1);
    run.game.frames(4);
    run.tapUnit(1);
    run.nextHop(1);
    EXPECT_EQ(hero->getColumn(), 1 - column);
}

// Straight down, the hero rises a little before it drops; across, it jumps in an arc, and
// every hop ends on the row's point, however the cell dips.
TEST(DoubleEaterPlay, StraightHopsRiseFirstAndSideHopsArc) {
    DoubleEaterRun run;
    run.start();
    run.nextHop(2);
    DEPlayerSprite* hero = run.hero(2);
    const DEGridGroup& group = *run.unit(2)->getGridGroup();
    const float from = group.getGridPoint({hero->getRow() - 1, 0}).y;
    float highest = hero->position().y;
    for (int i = 0; i < 12; ++i) {
        run.game.frames(1);
        highest = std::max(highest, hero->position().y);
    }
    EXPECT_NEAR(highest - from, 0.18f * 200, 2);
    const GLPos target{hero->getRow(), hero->getColumn()};
    run.tapUnit(2);
    run.nextHop(2);
    EXPECT_EQ(hero->position(), group.getGridPoint(target));
    EXPECT_EQ(hero->getColumn(), 1);
    run.game.frames(12);  // halfway across
    const float mid = group.getGridPoint({hero->getRow() - 1, 1}).y - 100;
    EXPECT_NEAR(hero->position().y, mid + 100, 6);
}

// Every chicken landed on scores one; the cell loses its picture but keeps its type.
TEST(DoubleEaterPlay, EatingScoresAndLeavesTheCellItsType) {
    DoubleEaterRun run;
    run.start();
    int eaten = 0;
    int rows[2] = {run.hero(1)->getRow(), run.hero(2)->getRow()};
    int columns[2] = {run.hero(1)->getColumn(), run.hero(2)->getColumn()};
    for (int frame = 0; frame < 60 * 30; ++frame) {
        ASSERT_FALSE(run.steer(eatChickens, eatChickens, 1));
        for (int n = 1; n <= 2; ++n) {
            const int k = n - 1;
            if (run.hero(n)->getRow() == rows[k]) {
                continue;
            }
            const DEGridSprite* landed = run.unit(n)->getGridGroup()->getGridSprite({rows[k], columns[k]});
            ASSERT_NE(landed, nullptr);
            if (landed->getGridType() == DEGridType::Chicken) {
                EXPECT_EQ(landed->getPropSprite(), nullptr);
                ++eaten;
            }
            rows[k] = run.hero(n)->getRow();
            columns[k] = run.hero(n)->getColumn();
        }
    }
    EXPECT_GE(eaten, 10);
    EXPECT_EQ(run.score(), eaten);
    EXPECT_FALSE(run.gameOver());
}

// Each way to die, in either half: the hero stops and shows how it died, the round pauses,
// and the game-over screen follows a second later.
TEST(DoubleEaterPlay, ABoneOrAMissedChickenEndsTheRound) {
    struct Case {
        const char* name;
        int unit;
        DoubleEaterRun::Choice choice;
        DEGridType killer;  // what the fatal row holds
    };
    const Case cases[] = {
        {"bone, left", 1, eatBones, DEGridType::Bone},
        {"missed chicken, left", 1, missChickens, DEGridType::Chicken},
        {"bone, right", 2, eatBones, DEGridType::Bone},
        {"missed chicken, right", 2, missChickens, DEGridType::Chicken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleEaterRun run;
        run.start();
        const bool left = c.unit == 1;
        ASSERT_TRUE(run.steer(left ? c.choice : eatChickens, left ? eatChickens : c.choice, 60 * 60));
        DEPlayerSprite* hero = run.hero(c.unit);
        ASSERT_TRUE(hero->getGlRoleDead());
        EXPECT_FALSE(run.hero(3 - c.unit)->getGlRoleDead());
        EXPECT_TRUE(run.layer()->getGamePause());
        EXPECT_EQ(run.layer()->getRoleReachRowIndex(), hero->getRow());
        const DEGridSprite* cell = cellUnder(run, c.unit);
        const DEGridSprite* brother = cell->getBrotherGridSprite();
        const engine::Vec2 at = hero->position();
        if (c.killer == DEGridType::Bone) {
            EXPECT_EQ(cell->getGridType(), DEGridType::Bone);
            EXPECT_NE(harness::frameName(hero).find("facedie_1"), std::string::npos);
            ASSERT_EQ(hero->children().size(), 1u);  // the bone, over the head
        } else {
            EXPECT_EQ(cell->getGridType(), DEGridType::Normal);
            EXPECT_EQ(brother->getGridType(), DEGridType::Chicken);
        }
        run.game.frames(9);
        EXPECT_EQ(hero->position(), at);
        if (c.killer == DEGridType::Chicken) {
            EXPECT_LT(hero->opacity(), 255);  // both the hero and the chicken blink
            EXPECT_LT(brother->getPropSprite()->opacity(), 255);
        }
        run.game.frames(60 - 9 - 3);
        EXPECT_FALSE(run.gameOver());
        run.game.frames(6);
        EXPECT_TRUE(run.gameOver());
    }
}

// After the first death the other hero hops on, and touches still switch columns.
TEST(DoubleEaterPlay, TheOtherHeroHopsOnAfterADeath) {
    DoubleEaterRun run;
    run.start();
    ASSERT_TRUE(run.steer(eatBones, eatChickens, 60 * 60));
    ASSERT_TRUE(run.hero(1)->getGlRoleDead());
    const int row = run.hero(2)->getRow();
    const int road = run.unit(1)->getCurRoadIndex();
    run.tapUnit(1);
    run.game.frames(30);
    EXPECT_EQ(run.unit(1)->getCurRoadIndex(), 1 - road);
    EXPECT_GT(run.hero(2)->getRow(), row);
}

// Hops are chained inside the landing, so under the speed ramp the left hero stays near
// its line, 600 below the top, for minutes.
TEST(DoubleEaterPlay, TheScrollKeepsTheLeftHeroOnItsLine) {
    DoubleEaterRun run;
    run.start();
    const float line = run.game.director().visibleSize().height - 600;
    float worst = 0;
    for (int second = 0; second < 150; ++second) {
        ASSERT_FALSE(run.steer(eatChickens, eatChickens, 60));
        worst = std::max(worst, std::abs(run.hero(1)->getWorldPosition().y - line));
    }
    EXPECT_LT(worst, 130);  // the straight hop alone rises 36 and the side hop 100
    EXPECT_GT(run.game.director().timeScale(), 1.2f);
}

}  // namespace
