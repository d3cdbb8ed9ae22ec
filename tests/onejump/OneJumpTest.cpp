// The two-lane runner: where touches jump, one jump at a time, scoring a passed box once,
// the box gaps, and the end of a round when a runner meets a box.
#include <gtest/gtest.h>

#include "Classes/scene/OneJump/OJStickNode.h"
#include "tests/onejump/OneJumpRun.h"

namespace {

OJStickNode* firstBox(OneJumpRun& run, int lane) {
    return static_cast<OJStickNode*>(run.layer()->getLane(lane)->getStickLine()->getHolder()->children()[0]);
}

TEST(OneJumpBoxes, GapsLieInHalfToAWholeWidth) {
    for (long draw : {0L, 1L, 539L, 540L, 2147483647L}) {
        float gap = OJStickNodeLine::gapFor(draw, 1080);
        EXPECT_GE(gap, 540) << draw;
        EXPECT_LT(gap, 1080) << draw;
    }
}

TEST(OneJumpTouch, TheCardTapStartsAndEachLaneJumpsOnItsOwn) {
    OneJumpRun run;
    EXPECT_TRUE(run.layer()->getGameStart());
    EXPECT_FALSE(run.runner(0)->isJumping());
    EXPECT_FALSE(run.runner(1)->isJumping());
    run.game.tap(540, 100);  // the strip below both lanes
    EXPECT_FALSE(run.runner(0)->isJumping() || run.runner(1)->isJumping());
    run.tapLane(1);
    EXPECT_TRUE(run.runner(1)->isJumping());
    EXPECT_FALSE(run.runner(0)->isJumping());
    run.game.seconds(0.2f);
    run.tapLane(1);  // no second jump in the air
    run.game.seconds(0.55f);
    EXPECT_FALSE(run.runner(1)->isJumping());
    EXPECT_NEAR(run.runner(1)->positionY(), run.runner(1)->getOriginPoint().y, 2);
}

TEST(OneJumpRound, IdleRunnersBothFallAndTheRoundEndsOnce) {
    OneJumpRun run;
    int score = -1;
    for (int i = 0; i < 600 && !run.gameOver(); ++i) {
        score = run.score();
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(score, 0);
}

TEST(OneJumpRound, AJumpOverABoxScoresOnePointInEachLane) {
    OneJumpRun run;
    OJStickNode* box = firstBox(run, 1);
    OJRunner* runner = run.runner(1);
    for (int i = 0; i < 600; ++i) {
        float ahead = box->getBoxRect().minX() - runner->getWorldPosition().x;
        if (ahead < 600 * 0.35f - box->getWidth() / 2) {
            break;
        }
        run.game.frames(1);
    }
    run.tapLane(0);  // both first boxes stand at the same x
    run.tapLane(1);
    run.game.seconds(0.8f);
    EXPECT_FALSE(runner->getGlRoleDead());
    EXPECT_EQ(run.score(), 2);
}

}  // namespace
