// The FlyUp obstacle kinds: the gap and pass height of each, and the moving pipes of the
// kinds that close the gap.
#include <gtest/gtest.h>

#include "Classes/scene/FlyUp/FUSwinBall.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "tests/flyup/FlyUpRun.h"

namespace {

/// A new obstacle of that kind far above the column's.
FUObstacleNode* place(FlyUpRun& run, FUObstacleType type) {
    FUObstacleNode* node = FUObstacleNode::create(type);
    run.column()->addChild(node);
    node->setPosition(0, 30000);
    node->initType(99);
    return node;
}

TEST(FlyUpObstacles, EachKindOpensItsGapInTheMiddleAndSetsItsPassHeight) {
    FlyUpRun run;
    const float reach = 502.043f;  // a pendulum from its pivot to the ball's far edge
    struct Case {
        int kind;
        float gap, pass;
    };
    const Case cases[] = {
        {1, 450, 240},  {2, 450, 240},  {3, 450, 240},  {4, 600, 240},  {5, 550, 0.75f * reach + 200},
        {6, 600, 240},  {7, 450, 240},  {8, 650, 525},  {9, 700, 550},  {10, 450, 240},
        {11, 700, 240}, {12, 750, 575}, {13, 450, 400}, {14, 650, 240}, {15, 750, 240},
        {16, 550, 240}, {17, 700, 240}, {18, 700, 240}};
    for (const Case& c : cases) {
        FUObstacleNode* node = place(run, FUObstacleType(c.kind));
        EXPECT_FLOAT_EQ(node->getGapWidth(), c.gap) << c.kind;
        EXPECT_NEAR(node->getPassHeight(), c.pass, 0.01) << c.kind;
        const float free = node->getRightPipe()->positionX() - node->getLeftPipe()->positionX();
        EXPECT_FLOAT_EQ(free, c.gap) << c.kind;
        EXPECT_FLOAT_EQ(node->getCenterX(), run.width() / 2) << c.kind;
    }
}

TEST(FlyUpObstacles, ThePendulumsHangFromThePipeTipsAndSwing60EachWay) {
    FlyUpRun run;
    FUObstacleNode* node = place(run, FUObstacleType::Zhongbai);
    ASSERT_EQ(node->getLeftPipe()->children().size(), 1u);
    auto* left = static_cast<FUSwinBall*>(node->getLeftPipe()->children()[0]);
    EXPECT_EQ(left->position(), node->getLeftTip());
    EXPECT_NEAR(left->getLength(), 0.65f * 502.043f, 0.01);
    float lowest = 0, highest = 0;
    for (int i = 0; i < 150; ++i) {
        run.game.frames(1);
        lowest = std::min(lowest, left->rotation());
        highest = std::max(highest, left->rotation());
    }
    EXPECT_NEAR(highest, 60, 0.5);
    EXPECT_NEAR(lowest, -60, 0.5);
}

// Kind 3 closes the gap with both pipes at once; kind 7 strikes across it with one pipe at
// a time, 0.8 s apart.
TEST(FlyUpObstacles, ClosingPipesMeetInTheMiddleOrStrikeInTurn) {
    FlyUpRun run;
    FUObstacleNode* both = place(run, FUObstacleType::Shenshuo);
    FUObstacleNode* turns = place(run, FUObstacleType::Zhangji);
    const float middle = run.width() / 2, half = 225;
    run.game.frames(24);
    EXPECT_NEAR(both->getLeftPipe()->positionX(), middle, 0.5);
    EXPECT_NEAR(both->getRightPipe()->positionX(), middle, 0.5);
    EXPECT_NEAR(turns->getLeftPipe()->positionX(), middle + half, 0.5);
    EXPECT_NEAR(turns->getRightPipe()->positionX(), middle + half, 0.5);
    run.game.frames(48);
    EXPECT_NEAR(turns->getLeftPipe()->positionX(), middle - half, 0.5);
    EXPECT_NEAR(turns->getRightPipe()->positionX(), middle - half, 0.5);
}

}  // namespace
