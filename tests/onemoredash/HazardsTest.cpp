// The hazards that no circle of this game carries: rings of turning arcs that bounce a
// dashing player back, and the row of swords.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Classes/scene/OneMoreDash/OMDArcNode.h"
#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "Classes/scene/OneMoreDash/OMDSwordNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/onemoredash/OneMoreDashRun.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(OneMoreDashHazards, RingsTurnAroundTheirCircleUntilThePlayerComes) {
    OneMoreDashRun run;
    OMDCircleInfo* info = OMDCircleInfo::create();
    info->addRing({kPi / 2, 2, 3, true});
    info->addRing({kPi / 4, 4, 2, false});
    OMDCircleNode* circle = OMDCircleNode::create(info, 0);
    run.layer()->getSceneParent()->addChild(circle);
    const auto& arcs = circle->getRingNodes();
    ASSERT_EQ(arcs.size(), 5u);
    EXPECT_FLOAT_EQ(arcs[0]->getRadius(), circle->getCircleRadius() + 100);
    EXPECT_FLOAT_EQ(arcs[3]->getRadius(), circle->getCircleRadius() + 200);
    EXPECT_NEAR(arcs[1]->rotation(), -120, 1e-3f);
    EXPECT_EQ(arcs[0]->getOutline()->tag(), OMDArcNode::kArcTag);
    ASSERT_NE(arcs[0]->getOutline()->physicsBody(), nullptr);
    run.game.seconds(0.5f);
    EXPECT_NEAR(arcs[0]->rotation(), 90, 1);   // a quarter of a clockwise turn of 2 s
    EXPECT_NEAR(arcs[3]->rotation(), -45, 1);  // an eighth of a turn of 4 s the other way
    circle->playerComeToMe();
    EXPECT_TRUE(circle->getRingNodes().empty());
    EXPECT_TRUE(circle->getVisited());
    EXPECT_EQ(circle->children().size(), 1u);  // the outline alone
}

// A whole ring round the head circle, just outside the orbit: the dash comes back inward.
TEST(OneMoreDashHazards, AnArcBouncesTheDashBack) {
    OneMoreDashRun run;
    run.start();
    OMDCircleNode* head = run.player()->getTiedCircleNode();
    engine::Node* holder = engine::Node::create();
    holder->setPosition(head->position());
    run.layer()->getSceneParent()->addChild(holder);
    OMDArcNode* arc = OMDArcNode::create(head->getCircleRadius() + 100, 2 * kPi * 0.999f, 0);
    holder->addChild(arc);
    for (int i = 0;
         i < 90 && run.player()->position().y < head->position().y + 0.9f * head->getCircleRadius(); ++i) {
        run.game.frames(1);
    }
    run.game.down(540, 900);  // up, towards the ring before the next circle
    const float out = run.player()->getDashAngle();
    for (int i = 0; i < 20 && run.player()->getDashAngle() == out; ++i) {
        run.game.frames(1);
    }
    run.game.up(540, 900);
    const float back = run.player()->getDashAngle();
    EXPECT_GT(std::fabs(std::remainder(back - out, 2 * kPi)), kPi / 2);
    EXPECT_FALSE(arc->getOutline()->physicsBody()->isEnabled());  // for 0.15 s
    run.game.seconds(0.2f);
    EXPECT_TRUE(arc->getOutline()->physicsBody()->isEnabled());
    EXPECT_FALSE(run.player()->getGlRoleDead());
}

TEST(OneMoreDashHazards, SwordsStandInARowBelowTheScreenAndRiseByTheirLength) {
    OneMoreDashRun run;
    OMDSwordNode* swords = OMDSwordNode::create();
    run.layer()->addChild(swords);
    const auto& blades = swords->children().front()->children();
    ASSERT_EQ(blades.size(), 9u);  // W / 100 = 10 slots, none at the edges
    for (size_t i = 0; i < blades.size(); ++i) {
        EXPECT_NEAR(blades[i]->position().x, 108 * float(i + 1), 1e-3f);
        EXPECT_NEAR(blades[i]->position().y, -375, 1e-3f);
        EXPECT_EQ(blades[i]->tag(), OMDSwordNode::kSwordTag);
        EXPECT_NEAR(blades[i]->contentSize().height * blades[i]->scaleY(), 750, 1e-2f);
    }
    swords->startAttack();
    run.game.seconds(OMDSwordNode::kAttackTime);
    EXPECT_NEAR(swords->position().y, OMDSwordNode::kAttackDistance, 1e-2f);
    swords->refreshPosition();
    EXPECT_EQ(swords->position().y, 0);
}

}  // namespace
