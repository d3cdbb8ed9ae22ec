// Playing OneMoreDash: the dash and its landing, the score, the slow sinking, and the two
// ways to die.
#include <gtest/gtest.h>

#include "Classes/scene/OneMoreDash/OMDCircleGroup.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "Classes/scene/OneMoreDash/OMDSwordNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "tests/onemoredash/OneMoreDashRun.h"

namespace {

// Up to the next circle: one point, touches off until it has been brought to 500, then the
// scene sinks at 60 a second for good.
TEST(OneMoreDashPlay, ADashToTheNextCircleScoresAndStartsTheSinking) {
    OneMoreDashRun run;
    run.start();
    GLSceneParent* scene = run.layer()->getSceneParent();
    OMDCircleNode* head = run.player()->getTiedCircleNode();
    ASSERT_EQ(head, run.layer()->getCircleGroup()->getHeadCircleNode());
    run.game.frames(90);
    EXPECT_EQ(scene->position().y, 0);  // nothing sinks before the first new circle
    OMDCircleNode* next = head->getNextCircleNode();
    ASSERT_TRUE(run.dashToNext());
    EXPECT_EQ(run.player()->getTiedCircleNode(), nullptr);
    const float angle = run.player()->getDashAngle();
    run.tap();  // taps while dashing do nothing
    EXPECT_EQ(run.player()->getDashAngle(), angle);
    for (int i = 0; i < 40 && run.player()->getTiedCircleNode() != next; ++i) {
        run.game.frames(1);
    }
    ASSERT_EQ(run.player()->getTiedCircleNode(), next);
    EXPECT_EQ(run.score(), 1);
    EXPECT_TRUE(next->getVisited());
    EXPECT_FALSE(run.layer()->getEnableTouch());
    run.game.seconds(OneMoreDashGameLayer::kBringTime + 0.02f);
    EXPECT_TRUE(run.layer()->getEnableTouch());
    EXPECT_NEAR(next->worldPosition().y, OneMoreDashGameLayer::kCircleY, 2);
    const float y = scene->position().y;
    run.game.seconds(1);
    EXPECT_NEAR(scene->position().y, y - OneMoreDashGameLayer::kSinkSpeed, 1.5f);
}

TEST(OneMoreDashPlay, ADashIntoNothingKillsHidesAndEndsTheRoundAfterASecond) {
    OneMoreDashRun run;
    run.start();
    OMDCircleNode* head = run.player()->getTiedCircleNode();
    for (int i = 0;
         i < 90 && run.player()->position().y > head->position().y - 0.9f * head->getCircleRadius(); ++i) {
        run.game.frames(1);
    }
    run.tap();  // straight down, off the bottom
    ASSERT_TRUE(run.runUntilDead(60));
    EXPECT_FALSE(run.player()->isVisible());
    EXPECT_EQ(run.score(), 0);
    EXPECT_FALSE(run.layer()->getEnableTouch());
    run.game.seconds(0.9f);
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.3f);
    EXPECT_TRUE(run.gameOver());
}

TEST(OneMoreDashPlay, SinkingBelowTheBottomKills) {
    OneMoreDashRun run;
    run.start();
    ASSERT_TRUE(run.dashToNext());
    ASSERT_TRUE(run.runUntilDead(60 * 12));
    EXPECT_EQ(run.score(), 1);
    EXPECT_TRUE(run.player()->isVisible());
    const float bottom = run.player()->worldPosition().y - run.player()->getFactSize(false).height / 2;
    EXPECT_LE(bottom, 0);
    EXPECT_GT(bottom, -30);  // the orbit takes it down by at most 26 a frame
}

// The contact rule alone: the orbited circle, a switched-off body, a visited circle and a
// sword.
TEST(OneMoreDashPlay, TheContactRuleTiesScoresOnlyNewCirclesAndSwordsKill) {
    OneMoreDashRun run;
    run.start();
    OneMoreDashGameLayer* layer = run.layer();
    OMDPlayerSprite* player = run.player();
    OMDCircleNode* head = player->getTiedCircleNode();
    OMDCircleNode* next = head->getNextCircleNode();
    layer->dealWithPhysicsNode(player, head);
    EXPECT_EQ(player->getTiedCircleNode(), head);
    EXPECT_EQ(run.score(), 0);
    layer->dealWithPhysicsNode(next, player);  // only the player's side counts
    EXPECT_EQ(player->getTiedCircleNode(), head);
    run.tap();
    ASSERT_EQ(player->getTiedCircleNode(), nullptr);
    layer->dealWithPhysicsNode(player, head);  // back on the visited head: touches at once, no point
    EXPECT_EQ(player->getTiedCircleNode(), head);
    EXPECT_TRUE(layer->getEnableTouch());
    layer->dealWithPhysicsNode(player, next);  // its body is off for a moment after tying
    EXPECT_EQ(player->getTiedCircleNode(), head);
    run.game.frames(2);
    layer->dealWithPhysicsNode(player, next);
    EXPECT_EQ(player->getTiedCircleNode(), next);
    EXPECT_EQ(run.score(), 1);
    run.game.frames(2);
    GLSPrite* sword = GLSPrite::create();
    sword->setTag(OMDSwordNode::kSwordTag);
    layer->dealWithPhysicsNode(player, sword);
    EXPECT_TRUE(player->getGlRoleDead());
}

}  // namespace
