/*
 * Exercises the view and action helpers, which are reached through shared singletons. The plain
 * tests compare returned point lists within a small tolerance. The fixture tests start an effect
 * on the fixture's node or scene, let simulated time pass with seconds(), and read position, scale
 * or opacity at moments chosen so that the expected value can be worked out by hand. Time adds up
 * within a test, so each check depends on the waits before it.
 */
#include <cmath>
#include <vector>

#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Label.h"
#include "tests/framework/ActionTestFixture.h"

using engine::Vec2;

namespace {

GLViewUtil& util() {
    return *GLViewUtil::getInstance();
}

::testing::AssertionResult samePoints(const std::vector<Vec2>& got, const std::vector<Vec2>& expected) {
    // The sizes must agree first, because the loop indexes both lists with the same i.
    if (got.size() != expected.size()) {
        return ::testing::AssertionFailure() << got.size() << " points, expected " << expected.size();
    }
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].distance(expected[i]) > 0.01f) {
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << got[i].x << ", " << got[i].y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(GLViewUtil, ParabolaTrackRunsThroughTheApex) {
    // Five points over a width of 400 stand 100 apart. With an apex of 100, the height at x = 100
    // is 4 x 100 x 100 x 300 / (400 x 400) = 75.
    EXPECT_TRUE(samePoints(util().getParaTrack(1, 400, 100, 5),
                           {{0, 0}, {100, 75}, {200, 100}, {300, 75}, {400, 0}}));
    // A first argument of 0.5 shrinks the span and the apex alike: 200 wide and 50 high.
    EXPECT_TRUE(samePoints(util().getParaTrack(0.5f, 400, 100, 3), {{0, 0}, {100, 50}, {200, 0}}));
    EXPECT_TRUE(samePoints(util().getParaTrack(1, 0, 0, 1), {{0, 0}}));
}

TEST(GLViewUtil, CardinalSplineStartsOnTheFirstPointAndEndsOnTheLast) {
    std::vector<Vec2> points{{0, 0}, {100, 100}, {200, 0}};
    std::vector<Vec2> spline = util().getCardinalSpline(points, 4);
    // The count is control points times the second argument, 3 x 4, not segments times it, which
    // would give 8. The assert also guards front() and back() below against an empty list.
    ASSERT_EQ(spline.size(), 12u);
    EXPECT_EQ(spline.front(), points.front());
    EXPECT_EQ(spline.back(), points.back());
    for (Vec2 p : spline) {
        EXPECT_LE(p.y, 101);  // no wild swings
    }
}

TEST_F(ActionTest, ChangeParentKeepsThePlaceOnScreen) {
    engine::Node* oldParent = engine::Node::create();
    engine::Node* newParent = engine::Node::create();
    oldParent->setScale(2);
    oldParent->setPosition(100, 100);
    newParent->setScale(0.5f);
    newParent->setPosition(300, 50);
    scene->addChild(oldParent);
    scene->addChild(newParent);
    engine::Node* child = engine::Node::create();
    child->setPosition(10, 20);
    oldParent->addChild(child);
    // Taken before the move, because changeParent rewrites the child's local position and scale.
    // Here it is 100 + 2 x 10 = 120 and 100 + 2 x 20 = 140.
    Vec2 before = child->worldPosition();

    util().changeParent(child, newParent);
    EXPECT_EQ(child->parent(), newParent);
    // The child appeared at scale 2 under the old parent, so under a parent of scale 0.5 it needs
    // 2 / 0.5 = 4.
    EXPECT_FLOAT_EQ(child->scale(), 4);
    EXPECT_LT(child->worldPosition().distance(before), 0.01f);
    util().changeParent(child, newParent);  // already there: nothing
    EXPECT_FLOAT_EQ(child->scale(), 4);
}

TEST_F(ActionTest, ShakeBlinksItsTimesAndStops) {
    util().shakeNode(node, 3);
    seconds(0.1f);
    EXPECT_EQ(node->opacity(), 0);
    // By 0.6 s the three blinks must be over, with the node opaque again and no action left on it.
    seconds(0.5f);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionTest, RemindTextShowsAPictureOrElseBlackText) {
    // No picture is registered under this name, so the name itself is shown as text.
    engine::Node* shown = util().showRemindText("no such picture", {100, 100});
    ASSERT_EQ(scene->children().size(), 2u);
    auto* label = dynamic_cast<engine::Label*>(scene->children().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(shown, label);
    EXPECT_EQ(label->text(), "no such picture");
    EXPECT_EQ(label->color(), (engine::Color3B{0, 0, 0}));
    EXPECT_FLOAT_EQ(label->scale(), 0.5f);
    seconds(0.4f);
    EXPECT_FLOAT_EQ(label->scale(), 1);
    seconds(0.6f);
    // After 1 s in all the label has removed itself, and the scene is back to its one earlier
    // child.
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(ActionTest, UpDownShuttlesThroughTheStartToBothEnds) {
    // At 100 units per second a round takes 2 s: 50 units up, 100 down and 50 back to the start.
    util().runUpDownAction(node, {0, 50}, {0, 100}, {0, 0}, 100, false);
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {0, 100}));
    seconds(1);
    EXPECT_TRUE(isAt(node, {0, 0}));
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {0, 50}));
}

TEST_F(ActionTest, BeltMovesOneWayAndJumpsBack) {
    // legTime 1 over a 100-unit segment: 100 units per second.
    GLActionUtil::getInstance()->runUniformStraightLineFromToRepeat(node, {50, 0}, {100, 0}, {0, 0}, 1, false,
                                                                    7);
    // The last argument becomes the action's tag, by which a running belt can be found again.
    EXPECT_NE(node->actionByTag(7), nullptr);
    seconds(0.25f);
    EXPECT_TRUE(isAt(node, {75, 0}));
    seconds(0.5f);  // reached a at 0.5 s and jumped to b at once
    EXPECT_TRUE(isAt(node, {25, 0}));
}

TEST_F(ActionTest, SwingIsFastestInTheMiddleAndStopsAtTheEnds) {
    // The 2 s cover a full crossing, so the first leg, from the middle to an end, takes 1 s. It
    // slows on the way: at half its time it has covered 1 - 0.5 x 0.5 = 0.75 of the distance,
    // hence -75.
    GLActionUtil::getInstance()->runSpeedSlowStraightLineRepeat(node, {-100, 0}, {100, 0}, 2, false, 1);
    EXPECT_TRUE(isAt(node, {0, 0}));
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {-75, 0}));
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {-100, 0}));
    seconds(1);
    EXPECT_TRUE(isAt(node, {0, 0}));
    seconds(1);
    EXPECT_TRUE(isAt(node, {100, 0}));
}

TEST_F(ActionTest, ScaleBreathReturnsToTheScaleItStartedFrom) {
    node->setScale(2);
    util().runScaleBreathAction(node, 1.5f, 0.5f);
    seconds(0.5f);
    // The factor applies to the scale the node had at the start: 2 x 1.5 = 3, not 1.5.
    EXPECT_FLOAT_EQ(node->scale(), 3);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(node->scale(), 2);
}

TEST_F(ActionTest, ClippingNodesClipToTheirShapeFromTheOrigin) {
    engine::ClippingNode* rect = util().getClippingNode(engine::Rect(10, 20, 100, 50));
    // The node stays at the origin although the rectangle begins at (10, 20), so the offset
    // belongs to the stencil and children keep their coordinates.
    EXPECT_EQ(rect->position(), Vec2(0, 0));
    EXPECT_FALSE(rect->isInverted());
    auto* stencil = dynamic_cast<engine::DrawNode*>(rect->stencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_FALSE(stencil->isEmpty());

    engine::ClippingNode* band = util().getClippingNode({{0, 0}, {100, 50}, {200, 0}}, {0, -30});
    auto* bandStencil = dynamic_cast<engine::DrawNode*>(band->stencil());
    ASSERT_NE(bandStencil, nullptr);
    EXPECT_FALSE(bandStencil->isEmpty());
    EXPECT_FALSE(util().getCardinalArea(engine::Color4B{10, 200, 30, 255})->isEmpty());
}

TEST_F(ActionTest, BlastPiecesFlyOutSlowingAndFadingThenGo) {
    util().blastCircle(node, "piece.png", {200, 300}, 1, 4, 100, 5, 90, 0.5f);
    ASSERT_EQ(node->children().size(), 1u);
    engine::Node* batch = node->children().front();
    EXPECT_EQ(batch->localZ(), 5);
    ASSERT_EQ(batch->children().size(), 4u);
    // Four pieces around a circle lie 90 degrees apart, so the second one flies straight up and
    // its x stays at 0.
    engine::Node* up = batch->children()[1];
    EXPECT_FLOAT_EQ(up->scale(), 0.5f);
    seconds(0.5f);
    EXPECT_NEAR(up->positionX(), 0, 0.01f);
    EXPECT_GT(up->positionY(), 60);  // past half the way at half the time
    EXPECT_LT(up->opacity(), 255);
    // This brings the total to 1.05 s, just past the flight time of 1 s. The pieces are gone then,
    // while the batch that held them is still there to be asked.
    seconds(0.55f);
    EXPECT_TRUE(batch->children().empty());
}
