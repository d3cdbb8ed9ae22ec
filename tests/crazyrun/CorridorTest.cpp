// The corridor: the first piece, the chain of later pieces, and what counts as on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/CrazyRun/CRRoadGroup.h"
#include "Classes/scene/CrazyRun/CRRoadLine.h"
#include "Classes/scene/CrazyRun/CRRoadNode.h"
#include "engine/core/Director.h"
#include "tests/crazyrun/CrazyRunRun.h"

namespace {

TEST(CrazyRunCorridor, FirstPieceReachesToJustBelowTheTopAndItsOuterWallRunsOn) {
    CrazyRunRun run;
    const auto& points = CRRoadManager::getInstance()->getPoints();
    ASSERT_EQ(points.size(), 10u);
    const CRRoadPoint& first = points[0];
    const float H = engine::director().visibleSize().height;
    EXPECT_FLOAT_EQ(first.wallAStart.y, -600);
    EXPECT_FLOAT_EQ(first.wallAEnd.y, H - 300);
    EXPECT_FLOAT_EQ(first.wallBStart.x - first.wallAStart.x, 400);
    EXPECT_FLOAT_EQ(first.wallBEnd.y, H - 300 + first.nextWidth);
}

// Every later piece starts at the ends of the one before, turns the other way, keeps its width
// in [250, 400) and its run in [W/3, W), and its outer wall runs on by exactly the next width.
TEST(CrazyRunCorridor, PiecesChainFlushWithWidthsAndRunsInRange) {
    CrazyRunRun run;
    CRRoadManager& manager = *CRRoadManager::getInstance();
    for (int i = 0; i < 150; ++i) {
        manager.addRandPoints();
    }
    const float W = engine::director().visibleSize().width;
    const auto& points = manager.getPoints();
    for (size_t i = 1; i < points.size(); ++i) {
        const CRRoadPoint& last = points[i - 1];
        const CRRoadPoint& p = points[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.wallAStart, last.wallAEnd);
        EXPECT_EQ(p.wallBStart, last.wallBEnd);
        EXPECT_EQ(int(p.direction), last.nextDirection);
        EXPECT_NE(p.direction, last.direction);
        EXPECT_GE(p.width, 250);
        EXPECT_LT(p.width, 400);
        // Up: walls apart in x, ending level once the outer (B) extension is taken off.
        // Left: apart in y, ending level once the outer (A) extension is taken off.
        const bool up = p.direction == CRRoadPoint::Up;
        const float apart =
            up ? std::fabs(p.wallAStart.x - p.wallBStart.x) : std::fabs(p.wallAStart.y - p.wallBStart.y);
        EXPECT_NEAR(apart, p.width, 0.05f);
        const float runA = up ? p.wallAEnd.y - p.wallAStart.y : p.wallAStart.x - p.wallAEnd.x - p.nextWidth;
        const float runB = up ? p.wallBEnd.y - p.wallBStart.y - p.nextWidth : p.wallBStart.x - p.wallBEnd.x;
        if (up) {
            EXPECT_NEAR(p.wallAEnd.y, p.wallBEnd.y - p.nextWidth, 0.05f);
        } else {
            EXPECT_NEAR(p.wallAEnd.x + p.nextWidth, p.wallBEnd.x, 0.05f);
        }
        const float run = std::min(runA, runB);
        EXPECT_GE(run, W / 3 - 0.05f);
        EXPECT_LT(run, W + 0.05f);
    }
}

TEST(CrazyRunCorridor, AWallCrossingTheScreenWithBothEndsFarOffCountsAsOff) {
    CrazyRunRun run;
    CRRoadGroup* group = run.layer()->getRoadGroup();
    engine::Node* holder = engine::Node::create();
    group->addChild(holder);
    const float H = engine::director().visibleSize().height;
    CRRoadLine* crossing = CRRoadLine::create({-3000, H / 2}, {3000, H / 2}, CRRoadPoint::Left);
    holder->addChild(crossing);
    CRRoadLine* nearby = CRRoadLine::create({-3000, H / 2}, {100, H / 2}, CRRoadPoint::Left);
    holder->addChild(nearby);
    // The ends are in the holder's space: moving the holder moves what the screen sees.
    holder->setPosition({0, 0});
    EXPECT_FALSE(crossing->isInScreen());
    EXPECT_TRUE(nearby->isInScreen());
    run.layer()->getGameNode()->setPosition({10000, 0});
    EXPECT_FALSE(nearby->isInScreen());
}

// Each piece that has been near the screen and passed out of reach adds one piece ahead; a
// piece never near the screen never does.
TEST(CrazyRunCorridor, EachPassedPieceAddsOneAheadAndFarPiecesNone) {
    CrazyRunRun run;
    run.tap();
    CRRoadGroup* group = run.layer()->getRoadGroup();
    run.runUntilDead(120);
    ASSERT_LE(group->children().size(), size_t(CRRoadGroup::kMaxRoads));
    int left = 0;
    for (size_t i = 0; CRRoadNode* road = group->getRoad(i); ++i) {
        EXPECT_TRUE(!road->getLeaved() || road->getVisited()) << i;
        left += road->getLeaved();
    }
    EXPECT_EQ(group->getRoadCount(), CRRoadGroup::kFirstRoads + left);
    CRRoadNode* farthest = group->getRoad(group->children().size() - 1);
    EXPECT_FALSE(farthest->getVisited());
    EXPECT_FALSE(farthest->getLeaved());
}

}  // namespace
