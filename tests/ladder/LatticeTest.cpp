// The staircase: the step table, the starting rows of both modes, the guided path and the
// recycling of rows that leave the screen.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "tests/ladder/LadderRun.h"

namespace {

// A start, a direction and a number of steps, with the row and column they must lead to.
struct StepCase {
    LAPathData from;
    LADirection direction;
    int steps;
    int row, column;
};

TEST(LadderLogic, StepTableMovesBySixtyNinePerRowToTheSide) {
    // Even rows have five cubes and odd rows six. From an even row, left keeps the column and
    // right adds one; from an odd row, right keeps it and left takes one away. So {1, 2} going
    // right three times passes {2, 2} and {3, 3} and ends at {4, 3}.
    const StepCase cases[] = {
        {{3, 2}, LADirection::Right, 1, 4, 2}, {{4, 2}, LADirection::Left, 2, 6, 1},
        {{0, 2}, LADirection::Left, 1, 1, 2},  {{1, 2}, LADirection::Left, 1, 2, 1},
        {{1, 2}, LADirection::Right, 3, 4, 3}, {{2, 2}, LADirection::Left, 3, 5, 1},
        {{2, 2}, LADirection::Right, 4, 6, 4}, {{1, 3}, LADirection::Left, 4, 5, 1},
    };
    LALogicUtil* logic = LALogicUtil::getInstance();
    for (const StepCase& c : cases) {
        LAPathData to = logic->getNextPathData(c.from, c.direction, c.steps);
        EXPECT_EQ(to.row, c.row);
        EXPECT_EQ(to.column, c.column) << "from " << c.from.row << "," << c.from.column;
        float dx =
            logic->getCubePosition(to.row, to.column).x - logic->getCubePosition(c.from.row, c.from.column).x;
        // Left and right from one cube end 2 * 69 = 138 apart, the distance between neighbours in
        // a row. Three steps to the left give -207.
        float side = c.direction == LADirection::Left ? -1.f : 1.f;
        EXPECT_FLOAT_EQ(dx, side * 69 * float(c.steps));
    }
}

// The same column can differ by row: 4 is the last of five in row 2 but inside the six of row 1,
// and 5 is the edge of row 1 but outside row 2.
TEST(LadderLogic, EdgesAreUnsafeAndOutsideIsInvalid) {
    LALogicUtil* logic = LALogicUtil::getInstance();
    EXPECT_TRUE(logic->isUnsavePathData({1, 0}));
    EXPECT_TRUE(logic->isUnsavePathData({1, 5}));
    EXPECT_FALSE(logic->isUnsavePathData({1, 4}));
    EXPECT_TRUE(logic->isUnsavePathData({2, 4}));
    EXPECT_TRUE(logic->isInvalidPathData({2, 5}));
    EXPECT_FALSE(logic->isInvalidPathData({1, 5}));
    EXPECT_TRUE(logic->isInvalidPathData({3, -1}));
}

TEST(LadderLattice, AutomaticStartsOnOneCubeWithFiveFullRowsAbove) {
    LadderRun run(GameType::Ladder);
    LACubeGroup* cubes = run.cubes();
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(cubes->isEmptyCube({0, column}), column != 2);
    }
    EXPECT_EQ(cubes->getCubeSprite(0, 2)->pictureName(), "la_square_first.png");
    for (int row = 1; row <= 5; ++row) {
        for (int column = 0; column < LALogicUtil::rowLength(row); ++column) {
            EXPECT_FALSE(cubes->isEmptyCube({row, column})) << row << "," << column;
        }
    }
    // From the starting cube this is left, left, left, right: {2, 1} to {3, 1} is a step left from
    // an even row, {3, 1} to {4, 1} a step right from an odd one.
    const int path[][2] = {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}};
    for (const auto& [row, column] : path) {
        EXPECT_EQ(cubes->getGuidedPathData(row).column, column) << "row " << row;
    }
    // Thirty rows make fifteen pairs of five and six cubes, 165 in all. The four empty places of
    // row 0 are sprites too and are counted.
    EXPECT_EQ(cubes->children().size(), 15u * 11u);
}

TEST(LadderLattice, GuidedPathStaysOffTheEdgesAndIsAlwaysThere) {
    LadderRun run(GameType::LadderManual);
    LACubeGroup* cubes = run.cubes();
    // These are the two cubes that can be reached from {0, 2}, so the first jump lands whichever
    // side is tapped.
    for (int column : {2, 3}) {
        EXPECT_FALSE(cubes->isEmptyCube({1, column}));
    }
    for (int row = 1; row <= cubes->getLastGlRow(); ++row) {
        const LAPathData& step = cubes->getGuidedPathData(row);
        const LAPathData& before = cubes->getGuidedPathData(row - 1);
        EXPECT_FALSE(LALogicUtil::getInstance()->isUnsavePathData(step)) << row;
        EXPECT_FALSE(cubes->isEmptyCube(step));
        // The direction stored with a row tells how it was reached from the row before, not where
        // the path goes next.
        LAPathData reached = LALogicUtil::getInstance()->getNextPathData(before, step.direction, 1);
        EXPECT_EQ(reached.column, step.column);
    }
}

TEST(LadderLattice, CubesHaveTheirTopFaceAboveTheCubePoint) {
    LadderRun run(GameType::Ladder);
    LACubeSprite* cube = run.cubes()->getCubeSprite(3, 1);
    engine::Vec2 point = LALogicUtil::getInstance()->getCubePosition(3, 1);
    // The content size is unscaled, so it is multiplied by the scale. At 150 wide and 138 apart,
    // neighbours overlap by 12.
    EXPECT_FLOAT_EQ(cube->contentSize().width * cube->scale(), 150);
    EXPECT_NEAR(cube->contentSize().height * cube->scaleY(), 2 * LACubeSprite::kHalfDepth, 0.5);
    EXPECT_FLOAT_EQ(cube->positionY(), point.y - LACubeSprite::kHalfDepth);
}

TEST(LadderLattice, RowsLeavingTheScreenComeBackOnTop) {
    LadderRun run(GameType::Ladder);
    std::vector<int> seen;
    for (int frame = 0; frame < 60 * 8 && run.inGame(); ++frame) {
        run.followGuidedPath(1);
        seen.push_back(run.cubes()->getLastGlRow());
    }
    // The rows start as 0 to 29, so a last row above 29 proves that at least one was recycled;
    // otherwise the checks below would show nothing.
    ASSERT_GT(run.cubes()->getLastGlRow(), 29);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i] - seen[i - 1], 1) << "more than one row recycled in a frame";
    }
    int last = run.cubes()->getLastGlRow();
    // The thirty newest rows must be present, with each looked-up sprite carrying its new row
    // number. With a last row of 34 these are rows 5 to 34, and row 34 uses the sprites that were
    // row 4.
    for (int row = last - 29; row <= last; ++row) {
        EXPECT_EQ(run.cubes()->getCubeSprite(row, 0)->getGlRow(), row);
    }
    // Recycling moves existing sprites, so their number stays at 165.
    EXPECT_EQ(run.cubes()->children().size(), 165u);
}

}  // namespace
