// The second Ladder layer, built straight into a scene of its own: its geometry and step
// table, its rows, the taps that steer it, its scoring and the fall that ends it.
#include <gtest/gtest.h>

#include "Classes/scene/Ladder02/LA2CubeGroup.h"
#include "Classes/scene/Ladder02/LA2LogicUtil.h"
#include "Classes/scene/Ladder02/LadderGame02LayerBase.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/ladder/LadderRun.h"

namespace {

// At 60 frames a second this is 0.25 s, hence four jumps a second.
constexpr int kJumpFrames = 15;

/// A Ladder round whose layer is replaced by the second layer, as nothing in the game does.
struct SecondLadder : LadderRun {
    // The base class enters an ordinary Ladder round first, then a scene holding just the second
    // layer takes its place. The two frames let the change take effect before a test reaches for
    // the new layer.
    explicit SecondLadder(int width = 1080, long seed = 1) : LadderRun(GameType::Ladder, width, seed) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::create<LadderGame02LayerBase>());
        engine::director().replaceScene(scene);
        game.frames(2);
    }
    const LALogicUtil& logic() const { return *LA2LogicUtil::getInstance(); }
    float cubeX(const LAPathData& data) const { return logic().getCubePosition(data.row, data.column).x; }
};

TEST(SecondLadderLogic, SizesFollowTheWindowWidth) {
    SecondLadder run(864);
    // The inherited helpers can serve the second layer only if both names lead to the same object,
    // so nothing further is checked otherwise.
    ASSERT_EQ(LadderGameLayerBase::instance, LadderGame02LayerBase::instance);
    // A width() of 864 would give a cube of 120, a spacing of 118 and a row height of 84.
    float cube = run.width() / 1080 * 150;
    EXPECT_EQ(run.logic().getRowLength(0), 5);
    EXPECT_EQ(run.logic().getRowLength(1), 4);
    EXPECT_FLOAT_EQ(run.logic().getCubeSpacing(), cube - 2);
    EXPECT_FLOAT_EQ(run.logic().getRowHeight(), cube * 0.7f);
    LACubeSprite* sprite = run.cubes()->getCubeSprite(3, 1);
    engine::Vec2 point = run.logic().getCubePosition(3, 1);
    // In a row of four the middle of the window falls between columns 1 and 2, so column 1 lies
    // half a spacing to its left.
    EXPECT_NEAR(point.x, run.width() / 2 - 0.5f * (cube - 2), 0.01);
    EXPECT_NEAR(sprite->contentSize().width * sprite->scaleX(), cube, 0.01);
    // The sprite sits half its scaled height below the lattice point. The product is worked out
    // from the left in floats, so 331 / 288 is not cut to 1.
    EXPECT_NEAR(sprite->positionY(), point.y - cube * 331 / 288 / 2, 0.01);
    EXPECT_EQ(sprite->getTextureVariant(), 1);
    EXPECT_NEAR(run.leader()->getRoleHeight(), run.width() / 1080 * 133, 0.01);
    EXPECT_FLOAT_EQ(run.leader()->positionY(), run.logic().getCubePosition(0, 2).y + 25);
}

TEST(SecondLadderLogic, EveryStepMovesHalfASpacingPerRowToItsSide) {
    SecondLadder run;
    float half = run.logic().getCubeSpacing() / 2;
    // The starts cover even and odd rows, whose columns are offset by half a spacing. Four steps
    // left from row 1, column 1 give column -1 of row 5, so steps and positions must also agree
    // outside the staircase.
    for (LAPathData from : {LAPathData{0, 2}, LAPathData{1, 1}, LAPathData{1, 2}, LAPathData{2, 2}}) {
        for (int steps = 1; steps <= 4; ++steps) {
            for (LADirection direction : {LADirection::Left, LADirection::Right}) {
                LAPathData to = run.logic().getNextPathData(from, direction, steps);
                float side = direction == LADirection::Left ? -1.f : 1.f;
                EXPECT_NEAR(run.cubeX(to) - run.cubeX(from), side * half * float(steps), 0.01)
                    << "from " << from.row << "," << from.column << " steps " << steps;
            }
        }
    }
    // From an even row to an odd one, a step left lowers the column by one and a step right keeps
    // it.
    EXPECT_EQ(run.logic().getNextPathData({0, 2}, LADirection::Left, 1).column, 1);
    EXPECT_EQ(run.logic().getNextPathData({0, 2}, LADirection::Right, 1).column, 2);
}

TEST(SecondLadderLattice, RowsKeepTheirPathAtMostThreeHolesAndNoProp) {
    SecondLadder run;
    run.followGuidedPath(60 * 30);
    ASSERT_TRUE(run.inGame());
    LACubeGroup* cubes = run.cubes();
    // Past row 30 the complete rows at the start are gone, so the loop sees only rows laid out
    // during play.
    ASSERT_GT(cubes->getFirstGlRow(), 30);
    int holes = 0;
    for (int row = cubes->getFirstGlRow(); row <= cubes->getLastGlRow(); ++row) {
        const LAPathData& step = cubes->getGuidedPathData(row);
        EXPECT_FALSE(run.logic().isUnsavePathData(step)) << row;
        EXPECT_FALSE(cubes->isEmptyCube(step)) << row;
        // A row's stored direction is the one that leads into it. Applied to the step of the row
        // below, it must give this row's column, so the path has to be kept for one row under the
        // first shown.
        LAPathData reached =
            run.logic().getNextPathData(cubes->getGuidedPathData(row - 1), step.direction, 1);
        EXPECT_EQ(reached.column, step.column) << row;
        int rowHoles = 0;
        for (int column = 0; column < run.logic().getRowLength(row); ++column) {
            rowHoles += cubes->isEmptyCube({row, column}) ? 1 : 0;
            EXPECT_FALSE(cubes->getCubeSprite(row, column)->hasPropSprite());
        }
        EXPECT_LE(rowHoles, LA2CubeGroup::kMostHoles) << row;
        holes += rowHoles;
    }
    // Without a lower bound on the total, a lattice with no holes at all would pass the checks
    // above.
    EXPECT_GT(holes, 30) << "one cube in two off the path is a hole";
}

TEST(SecondLadderLattice, TheFirstFiveRowsAboveTheStartAreComplete) {
    SecondLadder run;
    for (int row = 1; row <= LA2CubeGroup::kCompleteRows; ++row) {
        // The bound is asked for each row, as the number of cubes changes from row to row.
        for (int column = 0; column < run.logic().getRowLength(row); ++column) {
            EXPECT_FALSE(run.cubes()->isEmptyCube({row, column})) << row << "," << column;
        }
    }
}

TEST(SecondLadderPlay, TheFirstTapsHalfSetsTheDirectionAndLaterTapsReverseIt) {
    for (bool left : {true, false}) {
        SecondLadder run;
        // Thirty frames are two whole jumps, time enough for an unwanted start to show.
        run.game.frames(30);
        EXPECT_EQ(run.newest().row, 0) << "nothing moves before the first tap";
        left ? run.tapLeft() : run.tapRight();
        ASSERT_TRUE(run.layer()->getGameStart());
        EXPECT_EQ(run.newest().row, 1);
        EXPECT_EQ(run.newest().column, left ? 1 : 2);
        run.layer()->dealTouch(left);  // the same half again: the direction still turns
        run.game.frames(kJumpFrames);
        EXPECT_EQ(run.score(), 1);
        // The turn shows in the path entry after the tapped one: a first tap left goes left to row
        // 1, then right.
        EXPECT_EQ(run.newest().direction, left ? LADirection::Right : LADirection::Left);
    }
}

TEST(SecondLadderPlay, AlongTheGuidedPathItScoresFourJumpsASecondAndKeepsUp) {
    SecondLadder run(1440);
    run.followGuidedPath(60 * 20);
    ASSERT_TRUE(run.inGame());
    // Twenty seconds at four jumps a second make 80; the five fewer allow for the start.
    EXPECT_GE(run.score(), 75);
    engine::Vec2 leader = run.leader()->worldPosition();
    EXPECT_GT(leader.y, 0);
    EXPECT_LT(leader.y, run.height());
}

TEST(SecondLadderPlay, RunningOffTheStaircaseEndsTheRound) {
    SecondLadder run;
    int errors = engine::errorCount();
    // The columns run 2, 1, 1, 0, 0 in rows 0 to 4, and the next step left gives -1.
    run.tapLeft();  // ever left from the middle: row 5 has no cube there
    // Five jumps need about 1.25 s, so the five seconds are only a guard against a round that does
    // not end.
    for (int frame = 0; frame < 60 * 5 && run.inGame(); ++frame) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.gameOver());
    EXPECT_EQ(LARoleSprite::s_vPathDatas.back().row, 5);
    // The missing cube must end the round without an error being logged.
    EXPECT_EQ(engine::errorCount(), errors);
}

}  // namespace
