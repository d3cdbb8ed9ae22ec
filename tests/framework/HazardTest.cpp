/*
 * Checks the deadly scenery and the grid cell: thorns that turn into doors, their pairs and
 * recycling list, fixed kill zones, a cell that dips and a hanging strip. The fixture registers
 * pictures of known sizes before anything is built, because the expected scales, sizes and
 * positions are worked out from them. It also adds two batch nodes to the scene, which the thorn
 * pairs and the list are created with. The tests then switch states or let frames pass, and
 * compare bodies, visibility and places.
 */
#include "Classes/scene/SceneBase/GLGridSprite.h"
#include "Classes/scene/SceneBase/GLPhysicsThorn.h"
#include "Classes/scene/SceneBase/GLThorn.h"
#include "Classes/scene/SceneBase/GLThornGroup.h"
#include "Classes/scene/SceneBase/GLThornList.h"
#include "Classes/scene/SceneBase/GLThornSprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/framework/ActionTestFixture.h"
#include "tests/framework/Pictures.h"

using engine::Vec2;

namespace {

class HazardTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        addPicture("fl_thorn_bottom.png", 60, 200);
        addPicture("fl_obstacle.png", 80, 900);
        addPicture("gl_loading.png", 10, 10);
        addPicture("gl_grid.png", 200, 100);
        addPicture("gl_shadow.png", 40, 40);
        top = engine::SpriteBatchNode::create("6.pvr.ccz");
        bottom = engine::SpriteBatchNode::create("6.pvr.ccz");
        node->addChild(top);
        node->addChild(bottom);
    }
    engine::SpriteBatchNode* top = nullptr;
    engine::SpriteBatchNode* bottom = nullptr;
};

}  // namespace

TEST_F(HazardTest, ThornTurnsIntoADeadlyDoorAndBack) {
    GLThornSprite* thorn = GLThornSprite::create(GLThornType::Top);
    EXPECT_EQ(thorn->anchor(), Vec2(0.5f, 1));
    EXPECT_TRUE(thorn->isFlippedY());
    EXPECT_EQ(thorn->physicsBody(), nullptr);
    EXPECT_EQ(thorn->scaleX(), 0.75f);
    // A stretched thorn makes the later check count: becoming a door must bring the vertical scale
    // back to 1.
    thorn->setScaleY(3);
    thorn->changeStatus(GLThornSprite::kDoorStatus);
    engine::PhysicsBody* door = thorn->physicsBody();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(thorn->tag(), kHazardTag);
    EXPECT_EQ(door->categoryBitmask(), kTouchableBitmask.category);
    EXPECT_EQ(thorn->contentSize(), engine::Size(80, 900));
    EXPECT_EQ(thorn->anchor(), Vec2(0.5f, 0));
    EXPECT_FALSE(thorn->isFlippedY());
    EXPECT_EQ(thorn->scaleY(), 1);
    thorn->changeStatus(GLThornSprite::kDoorStatus);
    EXPECT_EQ(thorn->physicsBody(), door);  // built once
    // Going back drops the physics body and restores the size of the thorn picture.
    thorn->changeStatus(GLThornSprite::kThornStatus);
    EXPECT_EQ(thorn->physicsBody(), nullptr);
    EXPECT_EQ(thorn->contentSize(), engine::Size(60, 200));
}

TEST_F(HazardTest, ThornPairIsLiveOnlyOnScreen) {
    GLThornGroup* pair = GLThornGroup::create(top, bottom);
    node->addChild(pair);
    pair->extendToDoor();
    // The two doors are placed 150 above and below the middle of the 1920-high window, 300 apart.
    EXPECT_TRUE(isAt(pair->getThornTop(), {0, 960 + 150}));
    EXPECT_TRUE(isAt(pair->getThornBottom(), {0, 960 - 150}));
    // Both limits count as off screen: at x = 0 and at 1080 + 150 the pair is already hidden and
    // its bodies are switched off.
    for (auto [x, live] : {std::pair{0.0f, false}, {-10.0f, false}, {1080.0f + 150, false}, {500.0f, true}}) {
        pair->setPositionX(x);
        // Called directly with no time passed, so the visibility follows from the new x alone.
        pair->update(0);
        EXPECT_EQ(pair->isVisible(), live) << x;
        EXPECT_EQ(pair->getThornTop()->physicsBody()->isEnabled(), live) << x;
        EXPECT_EQ(pair->getThornBottom()->physicsBody()->isEnabled(), live) << x;
    }
    pair->openDoor();
    seconds(0.2f);
    // Opening lifts the upper door by another 650 within 0.2 s.
    EXPECT_TRUE(isAt(pair->getThornTop(), {0, 960 + 150 + 650}));
    // Turns the doors back into thorns and places them at the pair's x, which the last pass of the
    // loop left at 500.
    pair->refresh();
    EXPECT_EQ(pair->getThornBottom()->physicsBody(), nullptr);
    EXPECT_TRUE(isAt(pair->getThornBottom(), {500, 0}));
    // The thorn picture is 200 high, so a scale of one half leaves 100 units showing.
    EXPECT_FLOAT_EQ(pair->getThornBottom()->scaleY(), 100.0f / 200);
}

TEST_F(HazardTest, ThornListRecyclesItsFrontPairBehindTheLast) {
    GLThornList* list = GLThornList::create(top, bottom);
    node->addChild(list);
    // Pairs stand in the middle of slots 120 wide, so pair i is at (i + 0.5) x 120.
    EXPECT_EQ(list->getThornGroup(0)->positionX(), 60);
    EXPECT_EQ(list->getThornGroup(109)->positionX(), 109.5f * 120);
    // The index wraps around at 110, the number of pairs.
    EXPECT_EQ(list->getThornGroup(110), list->getThornGroup(0));
    // Pair 0 now lies at 60 - 3300 = -3240, three window widths to the left. Pair 1, at -3120, is
    // not that far out, so just one pair moves to the back.
    list->setPositionX(-3 * 1080 - 60);
    harness.frames(1);
    EXPECT_EQ(list->getThornGroup(0)->positionX(), 110.5f * 120);  // the 111th placement
    EXPECT_EQ(list->getFrontIndex(), 1);
    EXPECT_FALSE(list->getThornGroup(1)->isVisible());
}

TEST_F(HazardTest, KillZonesLieAlongTheTopAndAboveTheFloor) {
    GLPhysicsThorn* zones = GLPhysicsThorn::create(300);
    ASSERT_EQ(zones->children().size(), 2u);
    // Each centre lies 50 units inside its edge: below the top of the window, and above the floor
    // at 300.
    EXPECT_TRUE(isAt(zones->children()[0], {540, 1920 - 50}));
    EXPECT_TRUE(isAt(zones->children()[1], {540, 350}));
    for (engine::Node* zone : zones->children()) {
        EXPECT_EQ(zone->tag(), kHazardTag);
        // The zones are invisible, and their bodies do the work.
        EXPECT_EQ(zone->opacity(), 0);
        EXPECT_EQ(zone->physicsBody()->contactTestBitmask(), kTouchableBitmask.contactTest);
    }
}

TEST_F(HazardTest, GridCellFlashesItsShadowAndDipsBeforeTheLanding) {
    GLGridSprite* cell = GLGridSprite::create(100);
    node->addChild(cell);
    // A cell of 100 from a picture 200 wide.
    EXPECT_EQ(cell->scale(), 0.5f);
    cell->removeShadow();  // none yet: nothing happens
    cell->willBeVisieted(0.5f);
    seconds(0.4f);
    ASSERT_NE(cell->getShadow(), nullptr);
    EXPECT_EQ(cell->getShadow()->anchor(), Vec2(0.5f, 0.35f));
    EXPECT_EQ(cell->getShadow()->scale(), 1.8f);
    seconds(0.2f);
    EXPECT_EQ(cell->getShadow(), nullptr);
    EXPECT_TRUE(isAt(cell, {0, -10}));  // the dip began on time and has just reached its bottom
    seconds(0.1f);
    // Coming back up takes 0.1 s more.
    EXPECT_TRUE(isAt(cell, {0, 0}));
}

TEST_F(HazardTest, ThornStripHangsFromTheTopOfTheWindow) {
    addPicture("fl_thorn_up.png", 40, 40);
    GLThorn* thorns = GLThorn::create(80);
    node->addChild(thorns);
    engine::Node* strip = thorns->children().front();
    // The strip is placed its own height below the window's top: 1920 - 80.
    EXPECT_EQ(strip->positionY(), 1840);
    EXPECT_EQ(strip->children().size(), 28u);  // int(1080 / 80 + 1) x 2
    // The body goes to the node passed in, not to the strip, so it is looked up there as the last
    // child.
    thorns->addPhysicBody(node, kTouchableBitmask, kHazardTag);
    engine::Node* body = node->children().back();
    // The centre of the strip: half the window's width, and 1920 less half of 80.
    EXPECT_TRUE(isAt(body, {540, 1880}));
    EXPECT_EQ(body->tag(), kHazardTag);
    EXPECT_NE(body->physicsBody(), nullptr);
}
