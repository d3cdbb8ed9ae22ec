// The scenery pieces laid out from fixed tables of design places.
#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/scene/From123/GLCloudView.h"
#include "Classes/view/ScrollImage.h"
#include "engine/core/Log.h"
#include "tests/screens/ScreenFixture.h"

using engine::Vec2;

namespace {

/// A window of its own design size, `width` x `height` units.
harness::Options windowOf(int width, int height) {
    // wideOptions fixes the height at 1920, so the height and the design height are both replaced
    // by the same value. A unit then stays one pixel, and a 1242 x 2208 window has a canvas of
    // 1242 x 2208 units.
    harness::Options options = wideOptions(width);
    options.height = height;
    options.designHeight = float(height);
    return options;
}

// Adds the English atlases to the running scene of ScreenTest. They are loaded in the constructor
// body because the base class must first have set the search paths on which the plists are found.
class FixedLayoutTest : public ScreenTest {
protected:
    explicit FixedLayoutTest(harness::Options options = windowOf(1080, 1920)) : ScreenTest(options) {
        loadAtlases(false);
    }
    // Places are compared with a small tolerance because scaled ones are float products, such as
    // 92 * 1.15 for 105.8.
    static bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }
    static bool anyAt(const std::vector<engine::Sprite*>& sprites, Vec2 place) {
        return std::any_of(sprites.begin(), sprites.end(),
                           [&](auto* s) { return near(s->position(), place); });
    }
};

class LargeWindowTest : public FixedLayoutTest {
protected:
    LargeWindowTest() : FixedLayoutTest(windowOf(1242, 2208)) {}
};

}  // namespace

TEST_F(FixedLayoutTest, EachPieceFillsTheWindowWithItsPicturesOnTablePlaces) {
    GLStarView* stars = add(GLStarView::create());
    GLCloudView* clouds = add(GLCloudView::create(true));
    GLBottom* streaks = add(GLBottom::create(2));
    for (auto* piece : std::initializer_list<ScrollPieceNode*>{stars, clouds, streaks}) {
        EXPECT_EQ(piece->contentSize(), (engine::Size{1080, 1920}));
    }
    // These three checks stop the test on a wrong count, as the code below indexes the first two
    // clouds directly.
    ASSERT_EQ(stars->getSprites().size(), 5u);
    ASSERT_EQ(clouds->getSprites().size(), 2u);
    ASSERT_EQ(streaks->getSprites().size(), 5u);
    // The seven places where a cloud may stand. With two clouds, a layout fills two of them.
    const Vec2 cloudTable[] = {{193, 1718}, {285, 1510}, {573, 1609}, {918, 1637},
                               {468, 1315}, {807, 1413}, {109, 1237}};
    std::set<std::string> cloudPictures;
    // Each turn checks the present layout and then asks for another, so the first turn sees what
    // create() made and the layout of the last reset goes unchecked.
    for (int turn = 0; turn < 20; ++turn) {
        for (engine::Sprite* star : stars->getSprites()) {
            EXPECT_EQ(star->pictureName(), "gl_star.png");
            EXPECT_TRUE(star->hasPicture());
            EXPECT_GE(star->scale(), 0.4f);
            EXPECT_LT(star->scale(), 0.7f);
            Vec2 p = star->position();
            EXPECT_TRUE(p.x >= 92 && p.x <= 1004 && p.y >= 1021 && p.y <= 1806) << p.x << "," << p.y;
        }
        for (engine::Sprite* cloud : clouds->getSprites()) {
            EXPECT_TRUE(std::any_of(std::begin(cloudTable), std::end(cloudTable),
                                    [&](Vec2 place) { return near(cloud->position(), place); }));
            EXPECT_EQ(cloud->color(), (engine::Color3B{214, 214, 214}));
            cloudPictures.insert(cloud->pictureName());
        }
        for (engine::Sprite* streak : streaks->getSprites()) {
            Vec2 p = streak->position();
            EXPECT_EQ(streak->pictureName(), "gl_lightline.png");
            EXPECT_TRUE(p.x >= 73 && p.x <= 946 && p.y >= 29 && p.y <= 557) << p.x << "," << p.y;
        }
        // Two clouds on one place would look like a single cloud, so a layout must give them
        // different ones.
        EXPECT_FALSE(near(clouds->getSprites()[0]->position(), clouds->getSprites()[1]->position()));
        stars->resetStatus();
        clouds->resetStatus();
        streaks->resetStatus();
    }
    // count() on a set gives 0 or 1, so the sum equals the size only if no other name was seen.
    // Names 01 and 03 alone give 1 + 0 + 1 == 2 and pass; a foreign third name would make the size
    // 3 against a sum of 2.
    EXPECT_TRUE(cloudPictures.count("gl_cloud01.png") + cloudPictures.count("gl_cloud02.png") +
                    cloudPictures.count("gl_cloud03.png") ==
                cloudPictures.size());
}

// The window is 1.15 times the 1080 x 1920 design both ways (1242 / 1080 and 2208 / 1920), so
// design place (92, 1399) must land on (105.8, 1608.85).
TEST_F(LargeWindowTest, DesignPlacesScaleWithTheWindow) {
    GLStarView* stars = add(GLStarView::create());
    bool seen = false;
    // One layout need not use the wanted place, so up to 60 are tried, beginning with the one from
    // create(), and the loop ends at the first hit.
    for (int turn = 0; turn < 60 && !seen; ++turn) {
        seen = anyAt(stars->getSprites(), {105.8f, 1608.85f});  // (92, 1399) of the design
        stars->resetStatus();
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(stars->contentSize(), (engine::Size{1242, 2208}));
}

TEST_F(FixedLayoutTest, AScrollViewStandsItsPropsOnShuffledEvenSlots) {
    GLScrollView* props =
        add(GLScrollView::create(std::vector<std::string>{"gl_star.png", "gl_cloud01.png"}, 3, 3, 200, 1080));
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->contentSize(), (engine::Size{1080, 1920}));
    // Holds the x places in sprite order, one entry for each different order, to show that the
    // props do change slots.
    std::set<std::vector<float>> orders;
    for (int turn = 0; turn < 30; ++turn) {
        std::vector<float> xs;
        for (engine::Sprite* prop : props->getSprites()) {
            xs.push_back(prop->positionX());
            EXPECT_FLOAT_EQ(prop->positionY(), 200);
            EXPECT_EQ(prop->anchor(), (Vec2{0.5f, 0}));
            EXPECT_FLOAT_EQ(prop->scale(), 1);
        }
        // Stored before the sort below; afterwards each turn would give the same sorted list, and
        // the set could not grow past one entry.
        orders.insert(xs);
        std::sort(xs.begin(), xs.end());
        // Three props in three slots stand at the quarters of the width: 1080 / 4 = 270, then 540
        // and 810.
        EXPECT_EQ(xs, (std::vector<float>{270, 540, 810}));
        props->resetStatus();
    }
    EXPECT_GT(orders.size(), 1u);
    // The count is taken just before the refused call and compared by difference, so errors logged
    // earlier do not matter. An empty picture list must give null and exactly one error.
    int errors = engine::errorCount();
    EXPECT_EQ(GLScrollView::create(std::vector<std::string>{}, 2, 2, 0, 500), nullptr);
    EXPECT_EQ(engine::errorCount(), errors + 1);
    EXPECT_EQ(add(GLScrollView::create("gl_star.png", 2, 4, 50, 500))->getSprites().size(), 2u);
}

TEST_F(FixedLayoutTest, AStripThatWrapsAPieceLaysItOutAnew) {
    std::vector<engine::Node*> pieces{GLCloudView::create(false), GLCloudView::create(false)};
    auto* strip = ScrollImage::create(pieces, 1080, true, ScrollDirection::Horizontal);
    auto* mover = add(engine::Node::create());
    mover->addChild(strip);
    strip->start();
    auto* first = static_cast<GLCloudView*>(pieces[0]);
    std::vector<Vec2> before;
    for (auto* cloud : first->getSprites()) {
        before.push_back(cloud->position());
    }
    game.frames(1);
    // The strip itself stays put and its parent is moved. At -1100 the first piece, 1080 wide,
    // ends 20 units left of the window, which makes the strip wrap it.
    mover->setPosition(-1100, 0);  // the first piece leaves the window
    game.frames(2);
    // This is the place inside the strip: the first piece now stands behind the second instead of
    // at the front.
    EXPECT_GT(first->positionX(), 1000);
    bool moved = false;
    for (size_t i = 0; i < before.size(); ++i) {
        // One moved cloud is enough, since a new layout may leave the other on its old place.
        moved |= !near(first->getSprites()[i]->position(), before[i]);
    }
    EXPECT_TRUE(moved);
}
