// DoubleEater's tracks: where the cells stand, the rules of the row generator and the
// recycling of rows that have left the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "tests/doubleeater/DoubleEaterRun.h"

namespace {

/// The column of the row's prop, or -1.
int propColumn(const DEGridGroup& group, int row) {
    for (int column = 0; column < 2; ++column) {
        const DEGridSprite* cell = group.getGridSprite({row, column});
        if (cell->getGridType() != DEGridType::Normal) {
            return column;
        }
    }
    return -1;
}

TEST(DoubleEaterTrack, FourColumnsAcrossBothHalvesAtEveryWidth) {
    for (int width : {864, 1080, 1440}) {
        SCOPED_TRACE(width);
        DoubleEaterRun run(width);
        const float w = float(width), s = w / 1080;
        const float top = run.game.director().visibleSize().height - 600;
        for (int n = 1; n <= 2; ++n) {
            const DEGridGroup& group = *run.unit(n)->getGridGroup();
            for (int column = 0; column < 2; ++column) {
                const DEGridSprite* cell = group.getGridSprite({3, column});
                const float quarter = float((n - 1) * 2 + column);
                EXPECT_NEAR(cell->getWorldPosition().x, w / 8 + w / 4 * quarter, 0.01f);
                EXPECT_NEAR(cell->getWorldPosition().y, top - 600, 0.01f);
                EXPECT_NEAR(cell->getFactSize(false).width, 150 * s, 0.01f);
                EXPECT_LE(cell->getFactSize(false).height, 200);  // rows never touch
            }
        }
        // Each hero starts in the column next to the middle, on row 0.
        EXPECT_NEAR(run.hero(1)->getWorldPosition().x, 3 * w / 8, 0.01f);
        EXPECT_NEAR(run.hero(2)->getWorldPosition().x, 5 * w / 8, 0.01f);
        EXPECT_NEAR(run.hero(1)->getWorldPosition().y, top, 0.01f);
        EXPECT_NEAR(run.hero(1)->contentSize().height * run.hero(1)->scaleY(), 120 * s, 0.5f);
    }
}

// Rows 0 to 6 hold nothing, a row holds one prop at most, and two props have at least two
// empty rows between them; chickens and bones both come, in both columns.
TEST(DoubleEaterTrack, TheGeneratorKeepsItsSpacing) {
    DoubleEaterRun run;
    DEGridGroup& group = *run.unit(1)->getGridGroup();
    for (int row = group.getRowCount(); row < 3000; ++row) {
        group.generateNewGridSprites(row);
    }
    int last = -100, props[3] = {0, 0, 0}, columns[2] = {0, 0};
    for (int row = 0; row < group.getRowCount(); ++row) {
        const int column = propColumn(group, row);
        if (column < 0) {
            continue;
        }
        const DEGridSprite* prop = group.getGridSprite({row, column});
        EXPECT_EQ(group.getGridSprite({row, 1 - column})->getGridType(), DEGridType::Normal);
        EXPECT_GE(row, 7);
        EXPECT_GE(row - last, 3) << row;
        ASSERT_NE(prop->getPropSprite(), nullptr);
        last = row;
        ++props[int(prop->getGridType())];
        ++columns[column];
    }
    // A prop is drawn with chance 1/2 once allowed: one row in four on average.
    EXPECT_NEAR(double(props[1] + props[2]) / 3000, 0.25, 0.03);
    EXPECT_GT(props[1], 300);
    EXPECT_GT(props[2], 300);
    EXPECT_GT(columns[0], 300);
    EXPECT_GT(columns[1], 300);
}

TEST(DoubleEaterTrack, TheFirstPropCanComeOnRowSeven) {
    DoubleEaterRun run;
    int earliest = 100;
    for (int i = 0; i < 64; ++i) {
        DEUnitGameBase* unit = DEUnitGameBase::create(1);
        for (int row = 0; row < DEGridGroup::kInitRows && row < earliest; ++row) {
            if (propColumn(*unit->getGridGroup(), row) >= 0) {
                earliest = row;
            }
        }
    }
    EXPECT_EQ(earliest, 7);
}

// A row is recycled once its cells have left the top; its entry stays, empty, and a new row
// comes at the bottom, so twenty rows are always alive.
TEST(DoubleEaterTrack, RowsLeavingTheTopAreRecycled) {
    DoubleEaterRun run;
    run.start();
    ASSERT_FALSE(run.steer(eatChickens, eatChickens, 60 * 12));
    for (int n = 1; n <= 2; ++n) {
        const DEGridGroup& group = *run.unit(n)->getGridGroup();
        const int lowest = group.getLowestRow();
        EXPECT_GT(lowest, 10);
        EXPECT_EQ(group.getRowCount(), lowest + DEGridGroup::kInitRows);
        EXPECT_EQ(group.getGridSprite({lowest - 1, 0}), nullptr);
        EXPECT_EQ(group.getGridSprite({lowest - 1, 1}), nullptr);
        const DEGridSprite* top = group.getGridSprite({lowest, 0});
        ASSERT_NE(top, nullptr);
        const float height = run.game.director().visibleSize().height;
        EXPECT_LE(top->getWorldPosition().y - top->getFactSize(false).height / 2, height + 15);
    }
}

}  // namespace
