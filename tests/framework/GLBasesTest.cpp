/*
 * Pins down what GLNode and GLSPrite share and where they differ: opacity, scaled size, world
 * boxes and physics bodies. Most tests build a small tree by hand and compare exact numbers, so
 * the parent's position and scale matter as much as the node's own. Physics bodies are made by the
 * tiePhysics calls, which also set tag and masks, and later shapes can be added to an existing
 * body. The last test uses its own scene, since contacts need one created with physics.
 */
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

using engine::Size;
using engine::Vec2;

namespace {

class GLBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        harness.run(scene);
    }
    // Returns the same pointer with its concrete type kept, so a node can be created and sized in
    // one expression.
    template <class T>
    T* sized(T* node, Size size) {
        node->setContentSize(size);
        return node;
    }

    harness::Harness harness;
    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(GLBasesTest, NodeOpacityPassesToDirectChildrenAndOnThroughGLNodes) {
    GLNode* root = GLNode::create();
    GLNode* inner = GLNode::create();
    engine::Node* plain = engine::Node::create();
    engine::Node* grandchildOfInner = engine::Node::create();
    engine::Node* grandchildOfPlain = engine::Node::create();
    root->addChild(inner);
    root->addChild(plain);
    inner->addChild(grandchildOfInner);
    plain->addChild(grandchildOfPlain);
    root->setOpacity(100);
    EXPECT_EQ(inner->opacity(), 100);
    EXPECT_EQ(plain->opacity(), 100);
    EXPECT_EQ(grandchildOfInner->opacity(), 100);
    // A plain engine node takes the new opacity but does not hand it on, so its child keeps the
    // full 255.
    EXPECT_EQ(grandchildOfPlain->opacity(), 255);
}

TEST_F(GLBasesTest, FactSizeUsesOwnScaleOrTheProductOfUniformScales) {
    engine::Node* parent = engine::Node::create();
    parent->setScale(0.5f);
    GLNode* node = sized(GLNode::create(), {100, 40});
    node->setScale(2, 3);
    node->setScaleFactorX(0.5f);
    parent->addChild(node);
    // Its own scales and the x factor give 100 x 2 x 0.5 = 100 and 40 x 3 = 120.
    EXPECT_EQ(node->getFactSize(false), Size(100, 120));
    // Here the y scale of 3 drops out, while the x factor still applies: 100 x 1 x 0.5 = 50 and 40
    // x 1 = 40.
    EXPECT_EQ(node->getFactSize(true), Size(50, 40));  // 2 x 0.5 on both axes
}

TEST_F(GLBasesTest, WorldBoxesOfNodesAreCentredAndOfSpritesPlacedByTheAnchor) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 200);
    scene->addChild(parent);
    GLNode* node = sized(GLNode::create(), {40, 20});
    node->setAnchor({0, 0});
    node->setPosition(10, 10);
    parent->addChild(node);
    // The node stands at (110, 210) in the world, and half of 40 x 20 is taken off for the corner.
    // The anchor of (0, 0) has no say; with it the box would have started at (110, 210).
    EXPECT_EQ(node->getWorldBoundBox(false), engine::Rect(90, 200, 40, 20));

    GLSPrite* sprite = sized(GLSPrite::create(), {40, 20});
    sprite->setAnchor({0, 0});
    sprite->setScale(2);  // its own scale only, whatever the flag
    sprite->setPosition(10, 10);
    // The parent's scale moves the sprite, to 100 + 3 x 10 = 130 and 200 + 3 x 10 = 230, but does
    // not enlarge its box.
    parent->setScale(3);
    parent->addChild(sprite);
    EXPECT_EQ(sprite->getWorldBoundBox(true), engine::Rect(130, 230, 80, 40));
    sprite->setAnchor({0.25f, 0.5f});
    // The anchor shifts the corner by a quarter of 80 and half of 40, from (130, 230) to (110,
    // 210).
    EXPECT_EQ(sprite->getWorldBoundBox(false), engine::Rect(110, 210, 80, 40));
    EXPECT_EQ(sprite->getWorldBoundBox(true, false), engine::Rect(170, 210, 80, 40));
    EXPECT_EQ(sprite->getCenterWorldPosition(), Vec2(160, 230));
}

TEST_F(GLBasesTest, BodiesTakeTheBitmaskNodesStayDynamicSpritesStatic) {
    GLNode* node = sized(GLNode::create(), {50, 50});
    node->tiePhysicsCircle(kTouchableBitmask, kCoinTag, 20);
    engine::PhysicsBody* body = node->physicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->categoryBitmask(), 16u);
    EXPECT_EQ(body->contactTestBitmask(), 1u);
    // With no collision bits the bodies pass through each other; overlaps are only reported.
    EXPECT_EQ(body->collisionBitmask(), 0u);
    EXPECT_FALSE(body->isGravityEnabled());
    EXPECT_EQ(body->restitution(), 1);
    EXPECT_EQ(body->friction(), 0);
    EXPECT_EQ(body->density(), 1);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_EQ(node->tag(), kCoinTag);

    GLSPrite* sprite = sized(GLSPrite::create(), {50, 50});
    sprite->tiePhysicsBox(kHeroBitmask, kHeroTag, {30, 30}, false);
    ASSERT_NE(sprite->physicsBody(), nullptr);
    EXPECT_FALSE(sprite->physicsBody()->isDynamic());
    EXPECT_EQ(sprite->physicsBody()->categoryBitmask(), 1u);
    sprite->removePhysicsBody();
    EXPECT_EQ(sprite->physicsBody(), nullptr);
}

TEST_F(GLBasesTest, AddedShapesJoinTheBodyAndLeaveTagAndMasks) {
    GLSPrite* sprite = GLSPrite::create();
    int errors = engine::errorCount();
    // The last argument asks to add to an existing body. Without one the call logs an error and
    // creates nothing.
    sprite->tiePhysicsCircle(kHeroBitmask, kHeroTag, 10, true);
    EXPECT_EQ(engine::errorCount(), errors + 1);  // no body to add to
    EXPECT_EQ(sprite->physicsBody(), nullptr);

    // The first flag is again the one for adding, so this call makes the body and fixes its tag
    // and masks. The second chooses a filled polygon, one shape here, over an outline, which gives
    // one edge for each side.
    sprite->tiePhysicsPolygon(kTouchableBitmask, kHazardTag, "0,0,10,0,10,10", false, true);
    sprite->tiePhysicsBox(kHeroBitmask, kHeroTag, {5, 5}, true);
    sprite->tiePhysicsPolygon(kHeroBitmask, kHeroTag, "0,0,20,0,20,20,0,20", true, false);
    engine::PhysicsBody* body = sprite->physicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->shapes().size(), 6u);  // triangle, box, four edges
    // The hero's tag and mask passed with the two later shapes were ignored.
    EXPECT_EQ(sprite->tag(), kHazardTag);
    EXPECT_EQ(body->categoryBitmask(), 16u);
}

TEST(GLBitmask, TheHeroMeetsWhatItCanTouchAndTouchablesNeverMeetEachOther) {
    harness::Harness harness;
    engine::Scene* world = engine::Scene::createWithPhysics();
    harness.run(world);
    int contacts = 0;
    world->physicsWorld()->addContactListener([&](const engine::PhysicsContact&) {
        ++contacts;
        return true;
    });
    auto place = [&](Vec2 at) {
        GLSPrite* sprite = GLSPrite::create();
        sprite->setContentSize({40, 40});
        sprite->setPosition(at);
        world->addChild(sprite);
        return sprite;
    };
    // The hero's box reaches x = 120. The coin is centred on that edge and the hazard's circle
    // comes in to x = 115, so both overlap it. Coin and hazard are about 14 apart with radii of
    // 15, so they overlap too, but category 16 does not match their contact mask of 1.
    place({100, 100})->tiePhysicsBox(kHeroBitmask, kHeroTag, {40, 40}, false);
    place({120, 100})->tiePhysicsCircle(kTouchableBitmask, kCoinTag, 15, false);
    place({130, 110})->tiePhysicsCircle(kTouchableBitmask, kHazardTag, 15, false);
    harness.frames(2);
    // Two frames have run, so this also shows that a lasting overlap is counted once.
    EXPECT_EQ(contacts, 2);  // the hero with each; the coin and the thorn overlap unreported
}
