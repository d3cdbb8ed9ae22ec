// Playing both modes: the first jumps, scoring, falls, the crumbling cubes and the queue of
// heroes.
#include <gtest/gtest.h>

#include "Classes/scene/Ladder/LADropCubeQueue.h"
#include "engine/core/Log.h"
#include "tests/ladder/LadderRun.h"

namespace {

constexpr int kJumpFrames = 15;

TEST(LadderAutomatic, FirstTapJumpsUpLeftAndASecondTurnsTheNextJump) {
    LadderRun run(GameType::Ladder);
    run.game.frames(30);
    EXPECT_EQ(run.newest().row, 0) << "nothing moves before the first tap";
    run.tapRight();
    EXPECT_TRUE(run.layer()->getGameStart());
    EXPECT_EQ(run.newest().row, 1);
    EXPECT_EQ(run.newest().column, 2);
    run.layer()->dealTouch(true);  // a tap reaching the layer: the card takes those of its slide
    run.game.frames(kJumpFrames);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.newest().direction, LADirection::Right);
    EXPECT_EQ(run.newest().column, 2);  // row 2 has five cubes: up-right keeps the column
}

TEST(LadderAutomatic, TheOnlyHeroFallingEndsTheRoundWithItsScore) {
    LadderRun run(GameType::Ladder);
    int errors = engine::errorCount();
    run.tapLeft();  // left from the middle runs off the staircase within six jumps
    for (int frame = 0; frame < 60 * 5 && run.inGame(); ++frame) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.gameOver());
    EXPECT_LE(LARoleSprite::s_vPathDatas.size(), 8u);
    EXPECT_EQ(engine::errorCount(), errors);
    run.game.frames(2);
    EXPECT_EQ(LadderGameLayerBase::instance, nullptr) << "the running layer goes with its scene";
}

TEST(LadderAutomatic, AlongTheGuidedPathTheQueueNeverStops) {
    LadderRun run(GameType::Ladder);
    run.followGuidedPath(60 * 20);
    ASSERT_TRUE(run.inGame());
    EXPECT_GE(run.score(), 60);
    engine::Vec2 leader = run.leader()->worldPosition();
    EXPECT_GT(leader.y, 0);
    EXPECT_LT(leader.y, run.height());
}

TEST(LadderQueue, NewHeroesDropInOneJumpAfterTheOther) {
    LadderRun run(GameType::Ladder);
    run.tapLeft();
    run.layer()->addNewRoleSpriteToQueue();
    run.layer()->addNewRoleSpriteToQueue();
    run.layer()->addNewRoleSpriteToQueue();  // a fourth is never added
    EXPECT_EQ(run.layer()->getQueueRoleNumber(), 3);
    LARoleSprite* second = run.layer()->getRoleSprite(1);
    LARoleSprite* third = run.layer()->getRoleSprite(2);
    run.followGuidedPath(kJumpFrames);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(third->isVisible());
    run.followGuidedPath(kJumpFrames + 2);
    EXPECT_TRUE(third->isVisible());
}

TEST(LadderQueue, WhenTheLeaderFallsTheNextRetriesTwoRowsFromItsCube) {
    LadderRun run(GameType::Ladder);
    run.followGuidedPath(kJumpFrames * 3);
    run.layer()->addNewRoleSpriteToQueue();
    run.followGuidedPath(kJumpFrames * 3);
    LARoleSprite* second = run.layer()->getRoleSprite(1);
    ASSERT_TRUE(second && second->isVisible());
    // Knock out the cube that the leader is about to jump to.
    run.game.frames(1);
    LAPathData start = run.newest();
    LAPathData target = LALogicUtil::getInstance()->getNextPathData(start, LARoleSprite::s_direction, 1);
    run.cubes()->getCubeSprite(target)->setCubeStatus(LACubeStatus::Empty);
    for (int frame = 0; frame < kJumpFrames * 2 && !LARoleSprite::s_firstRoleDie; ++frame) {
        run.game.frames(1);
    }
    ASSERT_TRUE(LARoleSprite::s_firstRoleDie);
    int score = run.score();
    for (int frame = 0; frame < kJumpFrames * 3 && run.layer()->getRoleSprite(0) != second; ++frame) {
        run.game.frames(1);
    }
    ASSERT_EQ(run.layer()->getRoleSprite(0), second);
    EXPECT_EQ(run.score(), score + 1);
    const LAPathData& retry = run.newest();
    EXPECT_EQ(retry.steps, 2);
    EXPECT_EQ(retry.row, start.row + 2);
    EXPECT_EQ(retry.direction, target.direction);
    EXPECT_EQ(run.layer()->getQueueRoleNumber(), 1);
}

TEST(LadderManual, CubesCrumbleBehindTheHeroAndTakeAHeroThatStays) {
    LadderRun run(GameType::LadderManual);
    LACubeSprite* start = run.cubes()->getCubeSprite(0, 2);
    float startY = start->positionY();
    run.tapLeft();  // the touch begins two frames before the tap ends
    run.game.frames(kJumpFrames);
    EXPECT_EQ(run.score(), 1);
    EXPECT_TRUE(run.layer()->getDropCubeQueue()->getDropingCube());
    run.game.frames(int(1.25f * 60) - kJumpFrames - 3);
    EXPECT_FLOAT_EQ(start->positionY(), startY) << "the head start is 1.25 s";
    run.game.frames(5);
    EXPECT_LT(start->positionY(), startY);
    for (int frame = 0; frame < 60 * 3 && run.inGame(); ++frame) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver()) << "the cube under the hero crumbles 0.275 s after the first";
}

TEST(LadderManual, ATapDuringAJumpIsKeptForTheNext) {
    LadderRun run(GameType::LadderManual);
    run.tapLeft();
    run.layer()->dealTouch(false);  // taps reaching the layer while the card slides away
    EXPECT_EQ(run.layer()->getPendingJumps(), 1);
    run.layer()->dealTouch(true);  // ignored: a jump is already pending
    run.game.frames(kJumpFrames);
    EXPECT_EQ(run.newest().row, 2);
    EXPECT_EQ(run.newest().direction, LADirection::Right);
}

TEST(LadderManual, ACubeRecycledAfterItWasQueuedIsPassedOver) {
    LadderRun run(GameType::LadderManual);
    LADropCubeQueue* queue = run.layer()->getDropCubeQueue();
    LACubeSprite* cube = run.cubes()->getCubeSprite(0, 2);
    cube->setGlRow(30);  // as the ring does when row 0 comes back as row 30
    float y = cube->positionY();
    queue->updateDropCubeSprite(0);
    run.game.frames(30);
    EXPECT_FLOAT_EQ(cube->positionY(), y);
    EXPECT_TRUE(run.inGame());
    EXPECT_EQ(queue->size(), 0u);
}

}  // namespace
