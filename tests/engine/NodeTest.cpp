// Scene-graph rules: placement from the parent's corner, world conversions off-scene, draw
// order, one setter for position, running state.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Each test gets its own harness and a running scene. The harness is declared first because
// members are built in that order, so it exists by the time Scene::create() runs.
struct Nodes : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::create();
    void SetUp() override { h.run(scene); }

    Node* named(Node* parent, const char* name, int z = 0, float globalZ = 0) {
        Node* n = Node::create();
        n->setName(name);
        n->setGlobalZ(globalZ);
        parent->addChild(n, z);
        return n;
    }
    std::string drawOrder() {
        std::string order;
        for (auto& [node, world] : h.director().renderer().order(scene)) {
            order += node->name();
        }
        return order;
    }
};

TEST_F(Nodes, ChildPositionIsFromTheParentsBottomLeftAndWorksOffScene) {
    Node* parent = Node::create();
    parent->setContentSize({100, 50});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition(200, 300);
    Node* child = Node::create();
    child->setPosition(10, 20);
    parent->addChild(child);
    // The parent's anchor sits at (200, 300), so its lower left corner is at (200 - 50, 300 - 25)
    // = (150, 275), and the child's (10, 20) counts from there.
    EXPECT_EQ(child->convertToWorld({0, 0}), Vec2(160, 295));
    parent->setRotation(90);  // clockwise
    // The middle of the right edge lies 50 to the right of the anchor; a clockwise quarter turn
    // puts it 50 below, at (200, 250).
    Vec2 p = parent->convertToWorld({100, 25});
    EXPECT_NEAR(p.x, 200, 1e-3);
    EXPECT_NEAR(p.y, 250, 1e-3);
    Vec2 back = parent->convertToLocal(p);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
}

TEST_F(Nodes, DrawOrderIsGlobalZThenTreeWithNegativeChildrenFirst) {
    Node* a = named(scene, "a");
    named(a, "c", 1);
    named(a, "b", -1);
    named(scene, "d", 0, -1);  // global z draws it first
    named(scene, "e");
    named(scene, "f", -5);
    // a's subtree stays together: b at -1 comes before a itself, c at 1 after it. Of the scene's
    // children left after d, f goes first by its -5, and a precedes e by arrival.
    EXPECT_EQ(drawOrder(), "dfbace");
}

TEST_F(Nodes, EqualZKeepsArrivalAndReorderMovesToTheEnd) {
    Node* a = named(scene, "a");
    named(scene, "b");
    named(scene, "c");
    scene->reorderChild(a, 0);
    EXPECT_EQ(drawOrder(), "bca");
}

class Tracker : public Node {
public:
    bool init() { return true; }
    void setPosition(Vec2 p) override {
        Node::setPosition(p);
        ++writes;
    }
    int writes = 0;
};

TEST_F(Nodes, EveryPositionChangeGoesThroughTheVirtualSetter) {
    auto* t = create<Tracker>();
    scene->addChild(t);
    t->setPositionX(3);
    t->setPositionY(4);
    t->run(moveBy(2.0f / 60, {2, 0}));
    h.frames(2);
    // One write for x, one for y and one for each of the two frames of the move. Code that set the
    // position without the setter would leave the count short.
    EXPECT_EQ(t->writes, 4);
}

TEST_F(Nodes, RunningFollowsTheSceneAndEnteringTwiceIsHarmless) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->onEnter();
    // One removal has to undo both enters; a state that counted them would leave the child
    // running.
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(Nodes, AChildThatOutlivesItsParentHasNoParent) {
    Ref<Node> kept;
    {
        Node* parent = Node::create();
        kept = Node::create();
        parent->addChild(kept);
        h.frames(1);  // the parent is freed at the frame's end
    }
    // The parent has to clear this link as it goes, or the child would keep the address of a freed
    // node.
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(Nodes, ReplacingTheSceneDropsActionsAndTheOldSceneRunsUntilTheChange) {
    Ref<Node> n = named(scene, "n");
    // The move lasts a second, so one frame can't finish it: a count of 0 at the end means it was
    // dropped. The Ref keeps the node readable after its scene is replaced.
    n->run(moveBy(1, {60, 0}));
    Scene* next = Scene::create();
    h.director().replaceScene(next);
    EXPECT_EQ(h.director().runningScene(), scene);
    h.frames(1);
    EXPECT_EQ(h.director().runningScene(), next);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(Nodes, DrawingBatchesOneTextureAndCullsWhatIsOffScreen) {
    for (int i = 0; i < 3; ++i) {
        auto* sprite = Sprite::create();
        sprite->setContentSize({10, 10});
        scene->addChild(sprite);
    }
    EXPECT_EQ(h.drawFrame(), 0);  // sprites with no picture draw nothing
    Image image{4, 4, std::vector<uint8_t>(64, 255)};
    Ref<Texture> texture = create<Texture>(&h.display(), image, std::string("t"));
    for (int i = 0; i < 5; ++i) {
        auto* s = Sprite::createWithTexture(texture);
        s->setPosition(float(i) * 20 + 10, 10);
        scene->addChild(s);
    }
    auto* away = Sprite::createWithTexture(texture);
    away->setPosition(-500, 10);
    scene->addChild(away);
    EXPECT_EQ(h.drawFrame(), 1);
    // Five sprites at two triangles each. The one at x -500 would make it 12.
    EXPECT_EQ(h.display().batches()[0].triangles, 10u);
}

}  // namespace
