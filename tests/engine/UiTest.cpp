// Menus and the rarer nodes: items pressed, dragged off and activated; a hidden ancestor;
// parallax places; nine-slice border; intersections; clipping's stencil calls.
#include <gtest/gtest.h>

#include "engine/core/Intersect.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

struct Ui : ::testing::Test {
    harness::Harness h;
    Scene* scene = Scene::create();
    void SetUp() override { h.run(scene); }

    // The picture is a bare node, so its content size alone gives the item an area to hit. The
    // counter is held by pointer and must outlive the item.
    MenuItem* item(int* presses, Size size = {100, 100}) {
        Node* picture = Node::create();
        picture->setContentSize(size);
        return MenuItemSprite::create(picture, nullptr, [presses](MenuItem*) { ++*presses; });
    }
};

TEST_F(Ui, AMenuSitsAtTheCentreAndActivatesTheItemUnderTheReleasingFinger) {
    int presses = 0;
    Menu* menu = Menu::create(item(&presses));
    scene->addChild(menu);
    Size window = h.director().visibleSize();
    // The menu is given no position, so the centre is its own default. The item is 100 wide: a tap
    // 10 off the centre hits it, a finger 300 away does not.
    float cx = window.width / 2, cy = window.height / 2;
    EXPECT_EQ(menu->position(), Vec2(cx, cy));
    h.tap(cx + 10, cy - 10);
    EXPECT_EQ(presses, 1);
    h.down(cx, cy);
    h.move(cx + 300, cy);  // dragged off: unselected, not activated
    h.up(cx + 300, cy);
    EXPECT_EQ(presses, 1);
}

TEST_F(Ui, AMenuSwallowsOnlyTouchesOnVisibleEnabledItemsAndNothingUnderAHiddenAncestor) {
    int presses = 0, behind = 0;
    Node* holder = Node::create();
    scene->addChild(holder);
    MenuItem* button = item(&presses);
    holder->addChild(Menu::create(button));
    auto listener = h.director().events().addTouchListener(scene, false);
    // Returning false leaves the touch unclaimed; the listener only counts what gets past the
    // menu.
    listener->onBegan = [&](Touch&) {
        ++behind;
        return false;
    };
    Size window = h.director().visibleSize();
    Vec2 c{window.width / 2, window.height / 2};
    h.tap(c.x, c.y);
    EXPECT_EQ(behind, 0);  // swallowed
    button->setEnabled(false);
    h.tap(c.x, c.y);
    // Enabled again before its holder is hidden, so that the third tap tests the hidden ancestor
    // alone.
    button->setEnabled(true);
    holder->setVisible(false);
    h.tap(c.x, c.y);
    EXPECT_EQ(presses, 1);
    // The taps on the disabled and on the hidden button each get through, the first tap does not.
    EXPECT_EQ(behind, 2);
}

TEST_F(Ui, AnItemMayRemoveItsMenuWhenActivated) {
    int presses = 0;
    // The menu starts empty because the item's callback needs its pointer. The callback removes
    // the menu while the touch is still being handled, and the two frames after the tap let any
    // late use of it show.
    Menu* menu = Menu::create();
    Node* picture = Node::create();
    picture->setContentSize({100, 100});
    menu->addChild(MenuItemSprite::create(picture, nullptr, [&, menu](MenuItem*) {
        ++presses;
        menu->removeFromParent();
    }));
    scene->addChild(menu);
    Size window = h.director().visibleSize();
    h.tap(window.width / 2, window.height / 2);
    h.frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Ui, AParallaxChildStandsAtRatioTimesTheNodesWorldPlacePlusOffset) {
    ParallaxNode* parallax = ParallaxNode::create();
    Node* far = Node::create();
    parallax->addChild(far, 0, {0.5f, 1}, {10, 20});
    scene->addChild(parallax);
    parallax->setPosition(-200, 0);
    Vec2 world = far->worldPosition();
    // -200 x 0.5 + 10 = -90, and 0 x 1 + 20 = 20. The ratio applies to the world place, so the
    // child must make up for its parent's own shift: its local x comes to 110.
    EXPECT_FLOAT_EQ(world.x, -90);
    EXPECT_FLOAT_EQ(world.y, 20);
}

TEST_F(Ui, IntersectionsOfSegmentsAndLines) {
    struct Case {
        Vec2 a, b, c, d;
        bool segments, lines;
        Vec2 at;
    };
    // In the second row the first segment ends at (1, 1), short of the crossing at (5, 5), so just
    // the endless lines meet. A shared end point counts as a meeting of segments.
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, true, {5, 5}},
        {{0, 0}, {1, 1}, {0, 10}, {10, 0}, false, true, {5, 5}},   // lines meet beyond the segments
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, false, {}},      // parallel
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true, true, {10, 0}},  // touching ends
    };
    for (const Case& c : cases) {
        auto s = segmentIntersection(c.a, c.b, c.c, c.d);
        auto l = lineIntersection(c.a, c.b, c.c, c.d);
        EXPECT_EQ(s.has_value(), c.segments);
        EXPECT_EQ(l.has_value(), c.lines);
        // The place is compared only where the lines meet, so the parallel row's empty point is
        // never read.
        if (l) {
            EXPECT_NEAR(l->distance(c.at), 0, 1e-4);
        }
    }
}

TEST_F(Ui, ClippingDrawsItsStencilThenItsChildrenBetweenStencilCalls) {
    auto* stencil = DrawNode::create();
    stencil->drawSolidRect({0, 0}, {50, 50}, {1, 1, 1, 1});
    ClippingNode* clip = ClippingNode::create(stencil);
    auto* inside = LayerColor::create({255, 0, 0, 255}, 100, 100);
    clip->addChild(inside);
    scene->addChild(clip);
    scene->addChild(LayerColor::create({0, 255, 0, 255}, 10, 10));
    EXPECT_EQ(h.drawFrame(), 3);  // stencil, clipped layer, then the layer after it
    // The stencil was handed to create and not added as a child, so this shows that the clipping
    // node passes its entering the scene on to it.
    EXPECT_TRUE(stencil->isRunning());
}

TEST_F(Ui, ProgressAndNineSliceNodesWithoutPicturesDrawNothingAndDoNotCrash) {
    auto* timer = ProgressTimer::create(Sprite::create());
    // Values above 100 are held at 100.
    timer->setPercentage(150);
    EXPECT_FLOAT_EQ(timer->percentage(), 100);
    scene->addChild(timer);
    scene->addChild(NineSliceSprite::create("missing.png"));
    EXPECT_EQ(h.drawFrame(), 0);
}

TEST_F(Ui, AScrollViewDragsCoastsBouncesBackAndSharesTheTouch) {
    ScrollView* view = ScrollView::create({200, 200});
    // A container 1000 high in a view of 200 can move by 800, so at rest the offset lies between
    // -800 and 0.
    view->setContainerSize({200, 1000});
    scene->addChild(view);
    int behind = 0;
    auto listener = h.director().events().addTouchListener(scene, false);
    listener->onBegan = [&](Touch&) {
        ++behind;
        return true;
    };
    h.down(100, 100);
    // Ten moves of 10 with a frame after each make a drag of 100. An offset under 90 shows that
    // the container lags behind the finger once past its bound.
    for (int y = 110; y <= 200; y += 10) {
        h.move(100, float(y));
        h.frames(1);
    }
    h.up(100, 200);
    // The listener behind got the touch too, so the view does not swallow it.
    EXPECT_EQ(behind, 1);
    EXPECT_GT(view->contentOffset().y, 0);  // pulled past its bound, against a resistance
    EXPECT_LT(view->contentOffset().y, 90);
    h.frames(120);
    EXPECT_FLOAT_EQ(view->contentOffset().y, 0);  // back inside
    h.down(100, 100);
    // A drag of 50 towards the inside, with no bound in the way. Anything below -50 after the
    // release comes from coasting, and -800 is the far bound.
    h.move(100, 50);
    h.up(100, 50);
    h.frames(120);
    EXPECT_LT(view->contentOffset().y, -50);  // coasted on
    EXPECT_GE(view->contentOffset().y, -800);
}

TEST_F(Ui, ALineAfterABreakKeepsItsIndentWhileAWrappedLineStartsAtItsWord) {
    Font* font = Font::system(30);
    if (!font) {
        GTEST_SKIP() << "no system font";
    }
    using Lines = std::vector<std::string>;
    // A limit of 0 means no wrapping: lines end only at the breaks, and the empty line between two
    // breaks is kept.
    EXPECT_EQ(wrapText("Dear friend:\n\n   hello", 0, *font), (Lines{"Dear friend:", "", "   hello"}));
    // Measured with the font itself, so the limit fits whichever system font is found.
    int limit = font->width("aaaa");
    EXPECT_EQ(wrapText("aaaa bbbb", limit, *font), (Lines{"aaaa", "bbbb"}));
    // The space at the wrap is dropped, while the space after the break stays in " cc".
    EXPECT_EQ(wrapText("aaaa bbbb\n cc", limit, *font), (Lines{"aaaa", "bbbb", " cc"}));
}

}  // namespace
