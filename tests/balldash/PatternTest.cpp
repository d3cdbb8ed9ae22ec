// The BallDash patterns: the one-entry table, the tower's spacing and its growth, each of the
// ten builders built and moving, the knock-away and the dropping ball's trigger.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Classes/scene/Dorvin5/BallDash/BDObstacleNode.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleNodeManager.h"
#include "Classes/scene/Dorvin5/BallDash/BDObstacleSprite.h"
#include "tests/balldash/BallDashRun.h"

namespace {

// Collects the pattern's direct children that are ball sprites, in child order, so [0] is the
// first ball built. The list is a snapshot: after a ball joins or leaves, ask again.
std::vector<BDObstacleSprite*> balls(const BDObstacleNode* pattern) {
    std::vector<BDObstacleSprite*> found;
    for (engine::Node* child : pattern->children()) {
        if (auto* ball = dynamic_cast<BDObstacleSprite*>(child)) {
            found.push_back(ball);
        }
    }
    return found;
}

// Reads the ten patterns present at the start, then pushes the world down to make the group add
// more. Scale, side and gap may differ between patterns; the layout may not.
TEST(BallDashTower, EveryPatternIsTheFirstKindStackedEleventHundredToTwelveFiftyApart) {
    BallDashRun run;
    const auto* manager = BDObstacleNodeManager::getInstance();
    ASSERT_EQ(manager->getInfos().size(), 1u);
    EXPECT_EQ(manager->getTotalWeight(), 10);
    const auto& patterns = run.group()->children();
    ASSERT_EQ(patterns.size(), 10u);
    EXPECT_FLOAT_EQ(patterns[0]->positionY(), run.height() - 200);
    for (size_t i = 0; i < patterns.size(); ++i) {
        auto* pattern = static_cast<BDObstacleNode*>(patterns[i]);
        ASSERT_EQ(balls(pattern).size(), 1u) << i;
        BDObstacleSprite* ball = balls(pattern)[0];
        const float scale = ball->scaleX(), h = ball->getFactSize(false).height;
        EXPECT_TRUE(scale >= 0.5f && scale <= 0.8f) << scale;
        // The smaller distance to a side wall, so a ball on either side passes. With h = 200 the
        // centre stands 1.25 * 200 / 2 = 125 from its nearer wall.
        EXPECT_FLOAT_EQ(std::min(ball->positionX(), run.width() - ball->positionX()), 1.25f * h / 2);
        EXPECT_FLOAT_EQ(ball->positionY(), 0);
        EXPECT_NE(ball->actionByTag(BDObstacleSprite::kRotationTag), nullptr);
        EXPECT_EQ(pattern->getActiveHeight(), 0);
        if (i > 0) {
            const float gap = pattern->positionY() - patterns[i - 1]->positionY();
            EXPECT_TRUE(gap >= 1100 && gap <= 1250) << gap;
        }
    }
    // Once the oldest watched pattern is a screen height below the bottom, one more, a frame.
    run.world()->setPositionY(-(patterns[1]->positionY() + run.height()));
    // patterns[0] and patterns[1] are both low enough, but one frame adds one pattern, so the
    // count goes 10, 11, 12. patterns[2] stands at least 1100 higher, so the third frame adds
    // nothing.
    run.game.frames(1);
    EXPECT_EQ(run.group()->getNodeCount(), 11);
    EXPECT_EQ(run.group()->getCheckIndex(), 1);
    run.game.frames(1);
    EXPECT_EQ(run.group()->getNodeCount(), 12);
    run.game.frames(1);
    EXPECT_EQ(run.group()->getNodeCount(), 12);
    EXPECT_EQ(run.group()->getLastNode(), run.group()->children().back());
}

struct Shape {
    BDObstacleType type;
    size_t minBalls, maxBalls;  // the dropping ball joins its pattern later
};

/// Where each ball stands on the screen and how it is turned.
std::vector<std::array<float, 3>> poses(const BDObstacleNode* pattern) {
    std::vector<std::array<float, 3>> found;
    for (BDObstacleSprite* ball : balls(pattern)) {
        const engine::Vec2 at = ball->worldPosition();
        found.push_back({at.x, at.y, ball->rotation()});
    }
    return found;
}

// Builds one pattern at a time in the running world, compares its poses across twenty frames and
// removes it before the next is built.
TEST(BallDashPatterns, EachOfTheTenIsBuiltAndMoves) {
    const Shape shapes[] = {
        {BDObstacleType::OneTriangle, 1, 1},      {BDObstacleType::TwoTriangle, 2, 2},
        {BDObstacleType::MoveLeftRightOne, 1, 1}, {BDObstacleType::MoveLeftRightTwo, 2, 2},
        {BDObstacleType::MultStarTwo, 2, 2},      {BDObstacleType::MultStarThree, 3, 3},
        {BDObstacleType::Parabola, 1, 1},         {BDObstacleType::LongTriangle, 1, 2},
        {BDObstacleType::CenterTriangle, 1, 1},   {BDObstacleType::DroppingBall, 1, 1}};
    BallDashRun run;
    run.clearTheWay();
    for (const Shape& shape : shapes) {
        BDObstacleNode* pattern = BDObstacleNodeManager::getInstance()->create(shape.type);
        pattern->setPosition(0, 1000);
        run.world()->addChild(pattern);
        const size_t count = balls(pattern).size();
        EXPECT_TRUE(count >= shape.minBalls && count <= shape.maxBalls) << int(shape.type);
        const std::vector<std::array<float, 3>> before = poses(pattern);
        // The world also carries every ball down as the hero climbs.
        run.world()->setPositionY(run.world()->positionY() - 10);
        run.game.frames(20);
        const std::vector<std::array<float, 3>> after = poses(pattern);
        // The dropping ball may have joined by now, so the list may have grown. It comes after the
        // still ball, which keeps index i on the same ball in both lists.
        ASSERT_GE(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NE(before[i], after[i]) << int(shape.type) << " ball " << i;
        }
        pattern->removeFromParent();
    }
}

// Checks each layout against the screen and ball sizes. The patterns share one world, as build
// adds them and nothing takes them out.
TEST(BallDashPatterns, ActiveHeightsAndLayoutsFollowTheBuilders) {
    BallDashRun run;
    const float w = run.width(), h = run.height();
    auto build = [&](BDObstacleType type) {
        BDObstacleNode* pattern = BDObstacleNode::create(type);
        run.world()->addChild(pattern);
        return pattern;
    };
    BDObstacleNode* two = build(BDObstacleType::TwoTriangle);
    EXPECT_FLOAT_EQ(two->getActiveHeight(), balls(two)[1]->positionY());
    BDObstacleNode* swing = build(BDObstacleType::MoveLeftRightTwo);
    EXPECT_FLOAT_EQ(swing->getActiveHeight(), 600);
    EXPECT_FLOAT_EQ(balls(swing)[0]->positionX(), w / 2);
    EXPECT_FLOAT_EQ(balls(swing)[1]->positionY(), 300);
    run.game.frames(10);
    // The product of the offsets from the centre is negative only with the balls on opposite
    // sides: +40 and -40 give -1600.
    EXPECT_LT((balls(swing)[0]->positionX() - w / 2) * (balls(swing)[1]->positionX() - w / 2), 0);
    BDObstacleNode* star = build(BDObstacleType::MultStarThree);
    // Half the screen less half a ball: with w = 1080 and a ball 280 wide, r = 540 - 140 = 400 and
    // the active height is 800.
    const float r = w / 2 - balls(star)[0]->getFactSize(false).width / 2;
    EXPECT_FLOAT_EQ(star->getActiveHeight(), 2 * r);
    EXPECT_FLOAT_EQ(build(BDObstacleType::Parabola)->getActiveHeight(), 600);
    BDObstacleNode* giant = build(BDObstacleType::LongTriangle);
    // The giant comes alone or as a pair, and 0 marks the single one. With the second ball at 650,
    // gap is 500 and the height 150 + 1000 = 1150, the least allowed.
    const float gap = balls(giant).size() == 2 ? balls(giant)[1]->positionY() - 150 : 0;
    EXPECT_GE(giant->getActiveHeight(), 1150);
    if (gap > 0) {
        EXPECT_FLOAT_EQ(giant->getActiveHeight(), 150 + 2 * gap);
    }
    for (BDObstacleSprite* ball : balls(giant)) {
        const float reach = ball->getFactSize(false).height;
        EXPECT_TRUE(reach >= w - 400 && reach <= w - 250) << reach;
        // The centres lie 50 beyond a side edge: at w = 1080, x is -50 or 1130.
        EXPECT_FLOAT_EQ(std::abs(ball->positionX() - w / 2), w / 2 + 50);
    }
    BDObstacleNode* centre = build(BDObstacleType::CenterTriangle);
    EXPECT_FLOAT_EQ(balls(centre)[0]->positionX(), w / 2);
    EXPECT_FLOAT_EQ(build(BDObstacleType::DroppingBall)->getActiveHeight(), h / 4);
    // Even for these cast numbers create returns a node: 11 has no active height, and 0 holds no
    // ball.
    EXPECT_FLOAT_EQ(build(BDObstacleType(11))->getActiveHeight(), 0);
    EXPECT_TRUE(balls(build(BDObstacleType(0))).empty());
}

// The three cases lie on the line distance = 240 - 200 * scale: 0.5 gives 140, 0.7 gives 100 and
// 1.1 gives 20.
TEST(BallDashPatterns, AKnockSendsSmallerBallsFurtherAndLeavesBallsOnAPathAlone) {
    BallDashRun run;
    run.clearTheWay();
    struct Case {
        float scale, distance;
    };
    for (Case c : {Case{0.7f, 100}, Case{1.1f, 20}, Case{0.5f, 140}}) {
        BDObstacleSprite* ball = BDObstacleNode::createObstalceSprite(true, 1000, c.scale, true);
        run.world()->addChild(ball);
        const engine::Vec2 from = ball->position();
        ball->crash(0);
        run.game.seconds(0.6f);
        EXPECT_NEAR(ball->position().distance(from), c.distance, 0.01) << c.scale;
        EXPECT_NEAR(ball->positionY(), from.y, 0.01);
    }
    BDObstacleNode* swing = BDObstacleNode::create(BDObstacleType::MoveLeftRightOne);
    run.world()->addChild(swing);
    run.game.frames(1);
    BDObstacleSprite* ball = balls(swing)[0];
    ball->crash(0);
    const int actions = ball->runningActionCount();
    run.game.frames(1);
    EXPECT_EQ(ball->runningActionCount(), actions);
}

// Holds the pattern above the trigger height, lowers the world past it, then follows the second
// ball until it is gone. The trigger changes the children, so balls() is asked afresh at each
// stage.
TEST(BallDashPatterns, TheTriggerDropsOneHarmlessBallOntoTheStillOne) {
    BallDashRun run;
    run.clearTheWay();
    BDObstacleNode* pattern = BDObstacleNode::create(BDObstacleType::DroppingBall);
    pattern->setPosition(0, 1700);
    run.world()->addChild(pattern);
    BDObstacleSprite* still = balls(pattern)[0];
    EXPECT_TRUE(still->hasActiveFunc());
    EXPECT_FLOAT_EQ(still->getHappenWorldPosY(), 4 * run.height() / 5);
    EXPECT_EQ(std::abs(still->rotation()), 90);
    run.game.frames(5);
    EXPECT_EQ(balls(pattern).size(), 1u);
    // On a screen 1920 high the trigger height is 4 * 1920 / 5 = 1536; the pattern's origin goes
    // from 1700 to 1500 and so crosses it.
    run.world()->setPositionY(-200);
    run.game.frames(2);
    ASSERT_EQ(balls(pattern).size(), 2u);
    EXPECT_FALSE(still->hasActiveFunc());
    BDObstacleSprite* dropped = balls(pattern)[1];
    EXPECT_EQ(dropped->tag(), 0);
    EXPECT_GT(dropped->worldPosition().y, run.height());
    // The height of the dropped ball's centre on contact. With the still ball at 0 and 400 high,
    // and the dropped one 200 high, it is 0 + 100 + 100 = 200.
    const float landing =
        still->positionY() + still->getFactSize(false).height / 4 + dropped->getFactSize(false).height / 2;
    float lowest = dropped->positionY();
    for (int i = 0; i < 90 && dropped->parent(); ++i) {
        run.game.frames(1);
        lowest = std::min(lowest, dropped->positionY());
    }
    // Positions are read once a frame, so the lowest one seen can differ from the exact contact
    // height.
    EXPECT_NEAR(lowest, landing, 40);
    run.world()->setPositionY(-400);
    run.game.seconds(8);
    EXPECT_EQ(balls(pattern).size(), 1u);
}

}  // namespace
