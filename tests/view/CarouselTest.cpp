/*
 * Tests a carousel that snaps from item to item and an image strip whose pieces wrap round. The
 * carousel fixture fills the layer with items that count their calls, so a swipe or tap can be
 * judged by the index, the scrolling state and those counters. The strip is moved by hand to one
 * unit before and exactly onto each wrapping point, with a frame run after each move.
 */
#include <gtest/gtest.h>

#include "Classes/view/ScrollImage.h"
#include "Classes/view/ScrollSelectLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

namespace {

/// An item that counts how often it is activated and selected.
class CountingItem : public ScrollNode {
public:
    void activate() override { ++activations; }
    void selected() override { ++selections; }
    int activations = 0, selections = 0;
};

class CarouselTest : public testing::Test {
protected:
    static constexpr float kGap = 400;

    // The items are also appended to items_, so a test that builds several carousels must clear
    // that list first, or its indices would point at the items of an earlier one.
    ScrollSelectLayer* carousel(int start, int count = 7) {
        std::vector<ScrollNode*> items;
        for (int i = 0; i < count; ++i) {
            auto* item = engine::create<CountingItem>();
            item->setContentSize({300, 300});
            items.push_back(item);
            items_.push_back(item);
        }
        ScrollSelectLayer* layer = ScrollSelectLayer::create(items, kGap, 960, 1, start);
        scene_->addChild(layer);
        return layer;
    }
    void swipe(float dx) {
        game_.down(540, 500);
        game_.frames(1);
        game_.up(540 + dx, 500);
    }

    harness::Harness game_;
    // The initialiser already uses game_, so game_ must stay declared before scene_.
    engine::Scene* scene_ = [this] {
        engine::Scene* scene = engine::Scene::create();
        game_.run(scene);
        return scene;
    }();
    std::vector<CountingItem*> items_;
};

TEST_F(CarouselTest, StartsCentredOnItsIndexWithTheCentreItemLargest) {
    ScrollSelectLayer* layer = carousel(3);
    EXPECT_EQ(layer->getCurIndex(), 3);
    EXPECT_FLOAT_EQ(items_[3]->getWorldPosition().x, 3 * kGap - 3 * kGap + kGap);  // 1.5 gaps less half a gap
    EXPECT_GT(items_[3]->scale(), items_[2]->scale());
    EXPECT_FLOAT_EQ(items_[0]->scale(), 0.5f);  // off screen: half the base scale
}

TEST_F(CarouselTest, SwipesMoveOneItemAndStopAtTheEnds) {
    struct Case {
        int start;
        float dx;
        int expected;
    };
    // A swipe to the left moves on to the next index. The last two cases start at the ends of the
    // seven items, 6 and 0, and must stay there.
    for (Case c : {Case{3, -200, 4}, Case{3, 200, 2}, Case{6, -200, 6}, Case{0, 200, 0}}) {
        items_.clear();
        ScrollSelectLayer* layer = carousel(c.start);
        swipe(c.dx);
        // A swipe past an end also starts a snap, back to the same item, which is why that item
        // too counts one selection.
        EXPECT_TRUE(layer->getScrolling());
        game_.frames(20);
        EXPECT_FALSE(layer->getScrolling());
        EXPECT_EQ(layer->getCurIndex(), c.expected) << c.start << " " << c.dx;
        EXPECT_EQ(items_[size_t(c.expected)]->selections, 1);
        layer->removeFromParent();
    }
}

TEST_F(CarouselTest, ASwipeDuringASnapGoesFromTheNearestItem) {
    for (float dx : {-200.0f, 200.0f}) {
        items_.clear();
        ScrollSelectLayer* layer = carousel(2);
        swipe(-200);
        game_.frames(2);  // three frames into the snap: 125 units past index 2
        swipe(dx);
        game_.frames(20);
        // At 125 of 400 units past index 2 the nearest item is still 2, so the second swipe leads
        // to 3 or 1. Counting from the target of the first snap, 3, would give 4 or 2.
        EXPECT_EQ(layer->getCurIndex(), dx < 0 ? 3 : 1);
        layer->removeFromParent();
    }
}

TEST_F(CarouselTest, ATapWithinThirtyUnitsActivatesTheCentredItem) {
    ScrollSelectLayer* layer = carousel(3);
    engine::Vec2 centre = items_[3]->getWorldPosition();
    game_.down(centre.x, centre.y);
    // Thirty units of movement still count as a tap; 31 count as a swipe, which starts a snap and
    // activates nothing.
    game_.up(centre.x + 30, centre.y);
    EXPECT_EQ(items_[3]->activations, 1);
    game_.down(centre.x, centre.y);
    game_.up(centre.x + 31, centre.y);
    EXPECT_EQ(items_[3]->activations, 1);
    EXPECT_TRUE(layer->getScrolling());
}

TEST(ScrollImage, APieceWrapsOnceItsFarEdgePassesTheScreenEdge) {
    harness::Harness game;
    engine::Scene* scene = engine::Scene::create();
    game.run(scene);
    std::vector<engine::Node*> pieces;
    pieces.reserve(3);
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(engine::Node::create());
    }
    ScrollImage* strip = ScrollImage::create(pieces, 500, false, ScrollDirection::Horizontal);
    scene->addChild(strip);
    strip->setStartPoint({0, 0});
    strip->start();
    // Piece 0 is 500 units wide, so at -499 its right edge is still one unit on the screen. At
    // -500 that edge reaches 0 and the piece moves behind the other two, by 3 * 500 = 1500.
    strip->setPositionX(-499);
    game.frames(1);
    EXPECT_FLOAT_EQ(pieces[0]->positionX(), 0);
    strip->setPositionX(-500);
    game.frames(1);
    EXPECT_FLOAT_EQ(pieces[0]->positionX(), 1500);
    // Moving forwards, a piece that reaches the right edge goes back round.
    strip->setPositionX(-421);
    // The piece now sits at 1500, so its left edge is at 1079 here. At -420 it reaches 1080, the
    // width of the canvas, and the piece goes back by 1500 to 0.
    game.frames(1);
    EXPECT_FLOAT_EQ(pieces[0]->positionX(), 1500);
    strip->setPositionX(-420);
    game.frames(1);
    EXPECT_FLOAT_EQ(pieces[0]->positionX(), 0);
}

}  // namespace
