// The sliding two-lane runner: which half of a lane jumps or slides, one move at a time,
// which boxes a slide passes, the box row's spacing, and a box scored once per placement.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/scene/NerverDie02/ND2StickNodeLine.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/core/Director.h"
#include "tests/nerverdie02/NerverDie02Run.h"

namespace {

TEST(NerverDie02Boxes, GapsLieInTwoThirdsToFourThirdsOfTheWidthAndTheFirstBoxIsFarAhead) {
    for (long draw : {0L, 1L, 719L, 720L, 2147483647L}) {
        float gap = ND2StickNodeLine::gapFor(draw, 1080);
        EXPECT_GE(gap, 720) << draw;
        EXPECT_LT(gap, 1440) << draw;
    }
    NerverDie02Run run(1080, 3, false);
    for (int lane : {0, 1}) {
        EXPECT_FLOAT_EQ(run.box(lane, 0)->positionX(), 1620);
        for (int k = 0; k < 3; ++k) {
            ND2StickNode* box = run.box(lane, k);
            EXPECT_GE(box->getWidth(), 100);
            EXPECT_LT(box->getWidth(), 120);
            EXPECT_GE(box->getHeight(), 110);
            EXPECT_LT(box->getHeight(), 130);
            float raise = box->getType() == ND2StickNode::kRaised ? ND2StickNode::kRaise : 0;
            EXPECT_NEAR(box->getBoxRect().minY() - box->convertToWorld({0, 0}).y, raise, 0.01f);
        }
    }
}

TEST(NerverDie02Touch, UpperHalfJumpsLowerHalfAndBorderSlideOneMoveAtATime) {
    NerverDie02Run run;
    ND2Runner* lower = run.runner(1);
    float ground = lower->positionY();
    run.tapLane(1, 0.5f);  // the dashed border slides
    EXPECT_TRUE(lower->getRotating());
    EXPECT_NEAR(lower->positionY(), ground - ND2Runner::kSlideDrop, 0.01f);
    EXPECT_FALSE(run.runner(0)->isBusy());
    run.tapLane(1, 0.9f);  // no jump while sliding
    run.game.frames(6);    // 10 frames since the slide began
    EXPECT_NEAR(lower->positionY(), ground - ND2Runner::kSlideDrop, 0.01f);
    run.game.frames(38);  // 48 frames in, of the slide's 51
    EXPECT_TRUE(lower->getRotating());
    run.game.frames(6);
    EXPECT_FALSE(lower->isBusy());
    EXPECT_FALSE(lower->getRotating());
    EXPECT_NEAR(lower->positionY(), ground, 0.01f);
    run.tapLane(0, 0.75f);
    EXPECT_TRUE(run.runner(0)->isBusy());
    EXPECT_FALSE(run.runner(0)->getRotating());
    run.tapLane(0, 0.25f);  // no slide in the air
    EXPECT_FALSE(run.runner(0)->getRotating());
}

struct Contact {
    int kind;
    bool sliding;
    bool dies;
};

TEST(NerverDie02Round, OnlyASlideUnderARaisedBoxIsSafe) {
    for (Contact contact :
         {Contact{ND2StickNode::kRaised, true, false}, Contact{ND2StickNode::kRaised, false, true},
          Contact{ND2StickNode::kGround, true, true}, Contact{ND2StickNode::kGround, false, true}}) {
        NerverDie02Run run;
        ND2StickNode* box = run.box(1, 0);
        for (long seed = 1; box->getType() != contact.kind; ++seed) {
            srand48(seed);
            box->resetStatus();
        }
        if (contact.sliding) {
            run.tapLane(1, 0.25f);
        }
        run.layer()->dealWithPhysicsNode(run.runner(1), box->children()[0]);
        EXPECT_EQ(run.runner(1)->getGlRoleDead(), contact.dies) << contact.kind << contact.sliding;
        EXPECT_EQ(run.lane(0)->isStopped(), contact.dies);
    }
}

TEST(NerverDie02Round, IdleRunnersMeetTheirFirstBoxesAndTheRoundEnds) {
    NerverDie02Run run;
    for (int i = 0; i < 900 && !run.gameOver(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

TEST(NerverDie02Score, APassedBoxScoresOncePerPlacement) {
    NerverDie02Run run;
    ND2StickNode* box = run.box(1, 0);
    float left = run.runner(1)->getWorldBoundBox(false).minX();
    // Just past the runner's left edge, body clear of it, as if it had been passed this frame.
    float side = std::max(box->getWidth(), box->getHeight());
    box->setPositionX(box->positionX() - (box->getBoxRect().minX() + side - left) - 1);
    box->setPreWorldPosx(left);
    run.game.frames(1);
    EXPECT_EQ(run.score(), 1);
    box->setPreWorldPosx(left);  // the runner's edge stepping back, as a slide ends
    run.game.frames(1);
    EXPECT_EQ(run.score(), 1);
}

}  // namespace
