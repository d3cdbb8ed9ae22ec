// Contacts: masks both ways, static bodies meet, a contact begins once, removal and
// disabling end it, callbacks may change anything, stepping by hand.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// The listener counts contacts as they begin and keeps the latest point; tests read both after
// running frames. scene has to be declared before world, which is initialised from it.
struct Physics : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::createWithPhysics();
    PhysicsWorld* world = scene->physicsWorld();
    int contacts = 0;
    Vec2 point;
    void SetUp() override {
        h.run(scene);
        world->addContactListener([this](const PhysicsContact& c) {
            ++contacts;
            point = c.point;
            return true;
        });
    }
    // Adds a body that stays where it is put, since it is not dynamic. The default masks are both
    // 1, so two bodies made with them meet whenever they overlap.
    Node* body(Vec2 at, PhysicsBody* b, uint32_t category = 1, uint32_t test = 1) {
        Node* n = Node::create();
        n->setContentSize({20, 20});
        n->setPosition(at);
        b->setCategoryBitmask(category);
        b->setContactTestBitmask(test);
        b->setDynamic(false);
        n->setPhysicsBody(b);
        scene->addChild(n);
        return n;
    }
};

TEST_F(Physics, StaticBodiesMeetOnceWithAWorldPoint) {
    body({0, 0}, PhysicsBody::createBox({20, 20}));
    body({15, 0}, PhysicsBody::createCircle(10));
    h.frames(5);
    EXPECT_EQ(contacts, 1);
    EXPECT_GT(point.x, 5);
    EXPECT_LT(point.x, 30);
}

// The pair should meet when catA & testB and catB & testA are both non-zero.
struct MaskCase {
    uint32_t catA, testA, catB, testB;
    bool meet;
};

// Adds only the parameter interface, not TestWithParam, because Physics already derives from
// ::testing::Test.
class Masks : public Physics, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Masks, MeetWhenEachCategoryIsInTheOthersTestMask) {
    const MaskCase& m = GetParam();
    // The boxes overlap in each case, so the masks alone decide.
    body({0, 0}, PhysicsBody::createBox({20, 20}), m.catA, m.testA);
    body({5, 5}, PhysicsBody::createBox({20, 20}), m.catB, m.testB);
    h.frames(1);
    EXPECT_EQ(contacts, m.meet ? 1 : 0);
}

// Case 1 fails on catA & testB (1 & 0), case 2 on catB & testA (16 & 0), so each direction is
// checked alone. Case 3 shows that bodies of one category can meet.
INSTANTIATE_TEST_SUITE_P(Physics, Masks,
                         ::testing::Values(MaskCase{1, 16, 16, 1, true}, MaskCase{1, 16, 16, 0, false},
                                           MaskCase{1, 0, 16, 1, false}, MaskCase{2, 2, 2, 2, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Physics, RemovalOrDisablingEndsAContactAndEnablingBeginsOne) {
    Node* a = body({0, 0}, PhysicsBody::createBox({20, 20}));
    body({5, 0}, PhysicsBody::createBox({20, 20}));
    h.frames(1);
    a->physicsBody()->setEnabled(false);
    h.frames(1);
    a->physicsBody()->setEnabled(true);
    h.frames(1);
    EXPECT_EQ(contacts, 2);
    a->setPosition(3, 0);  // moving while overlapping begins none
    h.frames(1);
    EXPECT_EQ(contacts, 2);
}

TEST_F(Physics, ACallbackMayRemoveBothNodesAndTheirBodies) {
    Node* a = body({0, 0}, PhysicsBody::createCircle(10));
    Node* b = body({5, 0}, PhysicsBody::createCircle(10));
    body({-5, 0}, PhysicsBody::createCircle(10));
    // All three circles overlap, so three pairs are due. During the first contact this listener
    // takes away a and the body of b, and each of the three pairs needs one of them.
    world->addContactListener([&](const PhysicsContact&) {
        a->removeFromParent();
        b->setPhysicsBody(nullptr);
        return true;
    });
    h.frames(3);
    EXPECT_EQ(contacts, 1);  // the other contacts lost a node or a body first
}

TEST_F(Physics, BodiesFollowScaleAndRotationOfAncestors) {
    Node* parent = Node::create();
    parent->setScale(3);
    scene->addChild(parent);
    Node* n = Node::create();
    n->setContentSize({20, 20});
    n->setPosition(10, 0);  // at 30 in the world, radius 30
    auto* b = PhysicsBody::createCircle(10);
    b->setContactTestBitmask(1);
    b->setCategoryBitmask(1);
    n->setPhysicsBody(b);
    parent->addChild(n);
    // The circle's middle is at (20, 10) in the parent, so at (60, 30) in the world, and with
    // radius 30 it reaches x 90, past the box's left edge at 85. With its radius unscaled it would
    // end at 70.
    body({85, 25}, PhysicsBody::createBox({20, 20}));
    h.frames(1);
    EXPECT_EQ(contacts, 1);
}

TEST_F(Physics, WithAutomaticSteppingOffTheGameSteps) {
    world->setAutoStep(false);
    body({0, 0}, PhysicsBody::createBox({20, 20}));
    body({5, 0}, PhysicsBody::createEdgeBox({20, 20}));
    h.frames(3);
    EXPECT_EQ(contacts, 0);
    // The overlap was there during the three frames too; only this step by hand reports it.
    world->step(1.0f / 180);
    EXPECT_EQ(contacts, 1);
}

TEST_F(Physics, ShapesOfNoSizeAreHarmless) {
    body({0, 0}, PhysicsBody::createPolygon({}));
    body({0, 0}, PhysicsBody::createCircle(0));
    body({0, 0}, PhysicsBody::createBox({0, 0}));
    h.frames(2);
    // Getting here without a crash is the whole check; nothing is asked about contacts.
    SUCCEED();
}

}  // namespace
