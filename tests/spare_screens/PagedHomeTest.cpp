/*
 * Drives the paged game menu and the background slideshow through touches and elapsed time, then
 * reads back their state. The menu places four tiles on a page, turns pages by moving its content
 * offset and shows the page with a row of dots. Swipes, taps and direct calls are followed by
 * enough frames for the scroll or the scene change to finish before the result is read. The last
 * game and the visited mark live in the shared UserData, so some tests set or read it around the
 * menu's own actions.
 */
#include <cmath>
#include <set>

#include "Classes/GameInfoManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/BgVariousLayer.h"
#include "Classes/scene/PageShower.h"
#include "Classes/scene/TarvelHomeLayer.h"
#include "Classes/util/UserData.h"
#include "tests/spare_screens/SpareFixture.h"
#include "tests/support/Shown.h"

namespace {

const std::vector<GameType>& menuGames() {
    return GameInfoManager::getInstance()->menuGames;
}

// Slots run left to right and then down, at a quarter and three quarters of the width. Tile 6 at
// width 1440 is slot 2 of page 1, so x is 1440 + 360 = 1800. The gap between rows is 680 at width
// 864, 720 at 1080 and about 786.67 at 1440, split evenly around the middle of the height.
TEST(PagedHomeLayout, FourTilesToAPageTwoByTwoWithRowsApartByTheWidth) {
    struct Case {
        int tile;
        float width;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {0, 1080, {270, 960 + 360}},       {1, 1080, {810, 960 + 360}},
        {2, 1080, {270, 960 - 360}},       {3, 1080, {810, 960 - 360}},
        {5, 1080, {1080 + 810, 1320}},     {6, 1440, {1440 * 1.25f, 960 - (200.0f / 3 + 720) / 2}},
        {0, 864, {216, 960 + 680.0f / 2}},
    };
    for (const Case& c : cases) {
        engine::Vec2 at = TarvelHomeLayer::tilePosition(c.tile, c.width, 1920);
        EXPECT_NEAR(at.x, c.at.x, 0.01f) << c.tile << " at " << c.width;
        EXPECT_NEAR(at.y, c.at.y, 0.01f) << c.tile << " at " << c.width;
    }
}

class PagedHomeTest : public SpareTest {
protected:
    TarvelHomeLayer* open() {
        TarvelHomeLayer* home = add(TarvelHomeLayer::create());
        game.frames(1);
        return home;
    }
    // The content moves left as pages advance, so the offset is negated: -2160 gives page 2.
    // Rounding keeps a small float error from dropping the result to the page before.
    int page(TarvelHomeLayer* home) { return int(std::lround(-home->getContentOffset().x / 1080)); }
    /// The lit dot's index.
    int litDot(TarvelHomeLayer* home) {
        const auto& dots = home->getPageShower()->getDots();
        for (size_t i = 0; i < dots.size(); ++i) {
            if (harness::frameName(dots[i]) == "pagedot_selected.png") {
                return int(i);
            }
        }
        // No page has this index, so a missing lit dot fails the comparison instead of passing as
        // page 0.
        return -1;
    }
};

TEST_F(PagedHomeTest, PagesHoldFourTilesEachAndStartAtTheLastChosenGamesPage) {
    // Must be stored before the menu is opened, since the starting page is taken from it. Game 9
    // lies on page 9 / 4 = 2.
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(menuGames()[9]));
    TarvelHomeLayer* home = open();
    int pages = int(menuGames().size()) / 4;
    EXPECT_EQ(home->getPageCount(), pages);
    ASSERT_EQ(home->getTiles().size(), menuGames().size());
    EXPECT_EQ(home->getTiles()[9]->getGameType(), menuGames()[9]);
    EXPECT_EQ(page(home), 2);
    EXPECT_EQ(litDot(home), 2);
    const auto& dots = home->getPageShower()->getDots();
    ASSERT_EQ(dots.size(), size_t(pages));
    // Dots stand 50 apart and are centred on 540, so four pages would put the first at 465 and the
    // last at 615.
    EXPECT_FLOAT_EQ(dots.front()->positionX(), 540 - float(pages - 1) * 25);
    EXPECT_FLOAT_EQ(dots.back()->positionX(), 540 + float(pages - 1) * 25);
    EXPECT_FLOAT_EQ(dots.front()->positionY(), 100);
}

TEST_F(PagedHomeTest, SwipesTurnOnePageAndStopAtEitherEnd) {
    TarvelHomeLayer* home = open();
    int last = home->getPageCount() - 1;
    swipe({540, 960}, 300);  // right on the first page
    game.seconds(0.5f);
    EXPECT_EQ(page(home), 0);
    swipe({800, 960}, -300);
    // The swipe helper runs just one frame after the release, so the page is still sliding here.
    EXPECT_TRUE(home->getScrolling());
    game.seconds(0.5f);
    EXPECT_FALSE(home->getScrolling());
    EXPECT_EQ(page(home), 1);
    EXPECT_EQ(litDot(home), 1);
    EXPECT_NEAR(home->getContentOffset().x, -1080, 0.01f);
    // From page 1 it takes last - 1 swipes to reach the end, so the final three are made on the
    // last page and must not move it.
    for (int i = 0; i < last + 2; ++i) {
        swipe({800, 960}, -300);
        game.seconds(0.4f);
    }
    EXPECT_EQ(page(home), last);  // a swipe left on the last page stays
    // The sound also plays for swipes that turn no page: one at the first page, one to page 1 and
    // last + 2 in the loop make last + 4.
    EXPECT_EQ(effectsNamed("sound_gl_slide.mp3"), size_t(last + 4));
}

TEST_F(PagedHomeTest, TheSecondPageIsMarkedVisitedOnTheFirstArrivalAndStaysSo) {
    TarvelHomeLayer* home = open();
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::PagedHomeVisited), 0);
    home->adjustScrollView(-100);
    // No frame has run since the call, so the mark is set when the turn begins and not when the
    // scroll ends.
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::PagedHomeVisited), 1);
    game.seconds(0.5f);
    home->adjustScrollView(100);
    game.seconds(0.5f);
    EXPECT_EQ(page(home), 0);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::PagedHomeVisited), 1);
}

TEST_F(PagedHomeTest, AMoveOfThirtyIsATapThatStartsTheTileUnderIt) {
    TarvelHomeLayer* home = open();
    engine::Vec2 tile = home->getTiles()[3]->worldPosition();
    // The finger goes from 15 left of the tile's centre to 15 right of it, so the press and the
    // release both fall around the middle of tile 3, which is on the first page.
    swipe({tile.x - 15, tile.y}, 30);
    game.frames(2);
    EXPECT_EQ(page(home), 0);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Game);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::LastGameType), toInt(menuGames()[3]));
}

TEST_F(PagedHomeTest, TheBackButtonLeadsToTheFirstPage) {
    open();
    game.tap(30 + 60, 1920 - 30 - 60);
    game.frames(2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::FirstPage);
}

using SlideshowTest = SpareTest;

TEST_F(SlideshowTest, FourBackgroundsCoverTheWindowAndTheTopFadesOutToTheBottomEveryThreeSeconds) {
    BgVariousLayer* slideshow = add(BgVariousLayer::create());
    const auto& sprites = slideshow->getSprites();
    ASSERT_EQ(sprites.size(), 4u);
    std::set<std::string> names;
    for (size_t i = 0; i < sprites.size(); ++i) {
        engine::Sprite* sprite = sprites[i];
        names.insert(harness::frameName(sprite));
        // The first sprite is on top at 0 and the others lie below it at -1, -2 and -3.
        EXPECT_EQ(sprite->localZ(), -int(i));
        EXPECT_NEAR(sprite->contentSize().width * sprite->scaleX(), 1080, 0.01f);
        EXPECT_NEAR(sprite->contentSize().height * sprite->scaleY(), 1920, 0.01f);
    }
    // Comparing sets leaves the order open, and with four sprites it also rules out a repeated
    // picture.
    EXPECT_EQ(names, (std::set<std::string>{"re_bg.png", "sk_bg.png", "fl_bg.png", "or_bg.png"}));
    game.seconds(1.5f);
    // Half of the three-second fade leaves about half of 255.
    EXPECT_NEAR(sprites[0]->opacity(), 128, 3);
    game.seconds(1.5f);
    game.frames(1);
    EXPECT_EQ(sprites[0]->opacity(), 255);
    // The faded sprite goes one below the lowest, which was at -3, and is opaque again so that it
    // can be uncovered later.
    EXPECT_EQ(sprites[0]->localZ(), -4);
    EXPECT_EQ(slideshow->getTopIndex(), 1);
    // Three more fades complete the round. The sprites drop to -4, -5, -6 and -7 in turn, so the
    // order holds without renumbering the others.
    game.seconds(9);
    EXPECT_EQ(slideshow->getTopIndex(), 0);  // round again
    EXPECT_EQ(sprites[3]->localZ(), -7);
}

}  // namespace
