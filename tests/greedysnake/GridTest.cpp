// The GreedySnake grid and the queue it starts with, on the three widths.
#include <gtest/gtest.h>

#include "Classes/scene/GreedySnake/GSMapUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "tests/greedysnake/GreedySnakeRun.h"

namespace {

// Eleven columns of W / 11 and as many rows of about the same height as fit: 19 on 9:16.
// The grid is measured again for each canvas, and so are the figures' sizes and moves.
TEST(GreedySnakeGrid, FitsEveryCanvasAndStartsTheQueueOnTheMiddleRow) {
    for (int width : {864, 1080, 1440}) {
        SCOPED_TRACE(width);
        GreedySnakeRun run(width);
        const engine::Size canvas = engine::director().visibleSize();
        const GSMapUtil* map = GSMapUtil::getInstance();
        ASSERT_EQ(map->getRows(), 19);
        EXPECT_FLOAT_EQ(map->getCellWidth(), canvas.width / 11);
        EXPECT_FLOAT_EQ(map->getCellHeight(), canvas.height / 19);
        EXPECT_EQ(map->getMiddleRow(), 10);
        const engine::Vec2 corner = map->getGridPoint(19, 11);
        EXPECT_NEAR(corner.x, canvas.width - map->getCellWidth() / 2, 0.01f);
        EXPECT_NEAR(corner.y, map->getCellHeight() / 2, 0.01f);
        EXPECT_FLOAT_EQ(GSSnake::s_mVectors[Direction::Up].y, map->getCellHeight());

        ASSERT_EQ(run.figures(), 7u);
        // The figures are clipped to the screen.
        EXPECT_EQ(run.layer()->getSnakeHolder()->parent(),
                  static_cast<engine::Node*>(run.layer()->getClipNode()));
        const float s = canvas.width / 1080;
        for (size_t i = 0; i < 7; ++i) {
            GSSnake* figure = run.figure(i);
            EXPECT_EQ(figure->getIsHead(), i == 0);
            EXPECT_EQ(figure->getStepIndex(), 6 - int(i));
            EXPECT_EQ(figure->position(), map->getGridPoint(10, 4 + int(i)));
            EXPECT_NEAR(figure->contentSize().height * figure->scale(), (i == 0 ? 85 : 60) * s, 0.01f);
            EXPECT_TRUE(figure->isFlippedX());  // facing left
        }
        ASSERT_EQ(GSSnake::s_vSteps.size(), 6u);
        EXPECT_EQ(GSSnake::s_vSteps.front().column, 10);
        EXPECT_EQ(GSSnake::s_vSteps.back().column, 5);
        GSFood* food = run.layer()->getFood();
        EXPECT_NEAR(food->scale(), 15.0f / 19 * 0.3f, 1e-6f);
        EXPECT_NEAR(food->contentSize().height * food->scale(), 57, 3);
    }
}

// Leaving the grid crosses one hidden cell and comes back at the opposite edge; the step
// back undoes it.
TEST(GreedySnakeGrid, NextCellWrapsThroughTheHiddenRing) {
    GreedySnakeRun run;
    const GSMapUtil* map = GSMapUtil::getInstance();
    struct Case {
        GSStep from;
        GSPos to;
    };
    const Case cases[] = {
        {{5, 1, Direction::Left}, {5, 12}},  {{5, 12, Direction::Left}, {5, 11}},
        {{5, 11, Direction::Right}, {5, 0}}, {{5, 0, Direction::Right}, {5, 1}},
        {{19, 3, Direction::Down}, {0, 3}},  {{0, 3, Direction::Down}, {1, 3}},
        {{1, 3, Direction::Up}, {20, 3}},    {{20, 3, Direction::Up}, {19, 3}},
        {{7, 6, Direction::Up}, {6, 6}},     {{7, 6, Direction::Right}, {7, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map->getNextPos(c.from), c.to) << c.from.row << "," << c.from.column;
        EXPECT_EQ(map->getPreviousPos(c.to, c.from.direction), c.from.pos());
    }
    EXPECT_TRUE(map->isHidden({5, 12}));
    EXPECT_TRUE(map->isHidden({20, 3}));
    EXPECT_FALSE(map->isHidden({19, 11}));
}

// The food keeps off the outer rows and columns and off the cell it must avoid.
TEST(GreedySnakeGrid, FoodKeepsOffTheOuterRingAndTheAvoidedCell) {
    GreedySnakeRun run;
    GSFood* food = run.layer()->getFood();
    for (int i = 0; i < 500; ++i) {
        food->resetRandPos({10, 4});
        const GSPos p = food->getPos();
        ASSERT_GE(p.row, 2);
        ASSERT_LE(p.row, 18);
        ASSERT_GE(p.column, 2);
        ASSERT_LE(p.column, 10);
        ASSERT_FALSE(p == (GSPos{10, 4}));
    }
}

}  // namespace
