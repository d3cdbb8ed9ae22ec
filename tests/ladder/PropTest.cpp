// The power-ups: where they may appear, how they follow each other, their locks, and the
// faults that must not stop the game.
#include <gtest/gtest.h>

#include <set>

#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LAPropNodeFactory.h"
#include "engine/core/Log.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Label.h"
#include "tests/ladder/LadderRun.h"

namespace {

/// Draws a prop for each row as the lattice offers them, keeping what it places.
std::vector<LAPropController::LAPropData> placeAlong(int firstRow, int lastRow) {
    // The controller is told of each placement before the next row is offered, so later draws are
    // judged against the latest prop. Both ends of the range count, and a first row above the last
    // gives an empty list.
    LAPropController* props = LAPropController::getInstance();
    std::vector<LAPropController::LAPropData> placed;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Even rows count as on the guided path and odd ones as off it, so both kinds of offer are
        // made in turn.
        bool onPath = row % 2 == 0;
        LAPropType type = props->generateProp(row, 1, onPath);
        if (type != LAPropType::None) {
            props->refreshLastPropData({row, 1, type});
            placed.push_back({row, 1, type});
        }
    }
    return placed;
}

TEST(LadderProps, ManualModeHasNone) {
    LadderRun run(GameType::LadderManual);
    // A total weight above zero does not bring props by itself: it is 6 here, yet 3000 rows stay
    // empty.
    EXPECT_EQ(LAPropController::getInstance()->getTotalWeight(), 6);
    EXPECT_TRUE(placeAlong(1, 3000).empty());
}

TEST(LadderProps, SpacedNeverLowAndNeverTwiceTheSameKindButSprings) {
    LadderRun run(GameType::Ladder);
    // The controller is a shared instance, so it is cleared to keep the run's own start-up out of
    // the spacing checked below.
    LAPropController::getInstance()->clearData();
    EXPECT_EQ(LAPropController::getInstance()->getTotalWeight(), 87);
    auto placed = placeAlong(1, 4000);
    // With gaps of 7 from row 16, at most 570 props fit into 4000 rows. More than 100 make the
    // checks on pairs meaningful, and stopping here keeps front() off an empty list.
    ASSERT_GT(placed.size(), 100u);
    EXPECT_GE(placed.front().row, 16);
    std::set<LAPropType> kinds;
    for (size_t i = 0; i < placed.size(); ++i) {
        kinds.insert(placed[i].type);
        if (placed[i].type == LAPropType::Role) {
            EXPECT_GE(placed[i].row, 21);
        }
        if (i == 0) {
            continue;
        }
        // Rows 16 and 23 may follow each other, 16 and 22 may not.
        EXPECT_GE(placed[i].row - placed[i - 1].row, 7);
        if (placed[i].type != LAPropType::TwoStep) {
            EXPECT_NE(placed[i].type, placed[i - 1].type) << "row " << placed[i].row;
        }
    }
    // Equal sets check both ways: each of the four kinds turned up, and no other did.
    EXPECT_EQ(kinds, (std::set<LAPropType>{LAPropType::Role, LAPropType::TwoStep, LAPropType::RunAuto,
                                           LAPropType::FillAllEmpty}));
}

TEST(LadderProps, AnAutomaticRunLocksPropsUntilTheRowAfterItsReach) {
    LadderRun run(GameType::Ladder);
    LAPropController* props = LAPropController::getInstance();
    props->clearData();
    LAPropNode* prop = LAPropNodeFactory::getInstance()->createPropNode(LAPropType::RunAuto);
    // The row is set before the effect runs: a prop on row 40 holds its lock over the 30 rows 41
    // to 70, and the event of row 71 ends it.
    prop->setAppearRow(40);
    prop->appearEffect();
    props->refreshLastPropData({40, 2, LAPropType::RunAuto});
    // Spacing alone would allow a prop again from row 47, so an empty result up to 70 shows the
    // lock at work.
    EXPECT_TRUE(placeAlong(41, 70).empty());
    EXPECT_EQ(props->getLockCount(), 1);
    LARowObject row71(71);
    // The lock ends with the event named after the row, not with an offer for that row. The count
    // is read straight afterwards, so the observers must have run within post().
    engine::NotificationCenter::instance().post(LAPropController::lockEventName(71), &row71);
    EXPECT_EQ(props->getLockCount(), 0);
    EXPECT_FALSE(placeAlong(71, 200).empty());
}

TEST(LadderProps, AnUnknownTypeGivesNoNodeAndTheGameGoesOn) {
    LadderRun run(GameType::Ladder);
    // The count is compared with its value beforehand, as it may already hold errors from earlier
    // in the process.
    int errors = engine::errorCount();
    EXPECT_EQ(LAPropNodeFactory::getInstance()->createPropNode(LAPropType(42)), nullptr);
    EXPECT_EQ(engine::errorCount(), errors + 1);
    run.followGuidedPath(60);
    EXPECT_TRUE(run.inGame());
}

// The bridge, which no row receives, shows a faint grey character in a white outline.
TEST(LadderProps, TheBridgeShowsAFaintOutlinedCharacter) {
    LadderRun run(GameType::Ladder);
    LAPropNode* bridge = LAPropNodeFactory::getInstance()->createPropNode(LAPropType::FillNextRow);
    ASSERT_NE(bridge, nullptr);
    // The size is asserted before the first child is read, and the cast below gives null if that
    // child is no label.
    ASSERT_EQ(bridge->children().size(), 1u);
    auto* label = dynamic_cast<engine::Label*>(bridge->children()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "桥");
    EXPECT_EQ(label->opacity(), 150);
    EXPECT_EQ(label->outlineWidth(), 3);
}

TEST(LadderProps, FillingHolesLeavesEveryCubeOfTheRowsNormal) {
    LadderRun run(GameType::Ladder);
    LACubeGroup* cubes = run.cubes();
    // The heroes' newest row right above the lowest: the spread of the delays has no span.
    LARoleSprite::s_vPathDatas.back().row = cubes->getFirstGlRow() + 1;
    LAFillAllEmptyPropNode::s_activate(cubes->getLastGlRow());
    // The last delay is 5.4375 s, so six seconds leave the top row about half a second to finish
    // appearing.
    run.game.frames(60 * 6);  // the top row appears 29 x 0.1875 s late
    for (int row = 1; row <= cubes->getLastGlRow(); ++row) {
        for (int column = 0; column < LALogicUtil::rowLength(row); ++column) {
            LACubeSprite* cube = cubes->getCubeSprite(row, column);
            EXPECT_EQ(cube->getCubeStatus(), LACubeStatus::Normal);
            EXPECT_TRUE(cube->isVisible());
        }
    }
}

TEST(LadderProps, TakingASpringMakesTheNextJumpTwoRows) {
    LadderRun run(GameType::Ladder);
    run.followGuidedPath(30);
    // The flag is set by hand, so the test does not depend on a spring being drawn or met.
    LATwoStepPropNode::s_isActive = true;
    int row = run.newest().row;
    LADirection direction = LARoleSprite::s_direction;
    // The loop stops at the first new path entry, so a second jump cannot blur the result; the
    // limit of 20 frames makes a stuck hero fail instead of hang.
    for (int frame = 0; frame < 20 && run.newest().row == row; ++frame) {
        run.game.frames(1);
    }
    EXPECT_EQ(run.newest().row, row + 2);
    EXPECT_EQ(run.newest().direction, direction);
    // One jump uses the spring up.
    EXPECT_FALSE(LATwoStepPropNode::isActive());
}

}  // namespace
