/*
 * Checks the home screen's grid of games, first its layout arithmetic alone and then the live grid
 * under taps and drags. A tile turns a tap into a started game and an entered mark in UserData,
 * while a drag scrolls the grid and starts nothing. The scroll offset outlives the grid, so a grid
 * opened later continues where the last one was left. The fixture's helpers find the scroll view
 * and tiles by walking the tree, in which tiles follow the menu order.
 */
#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/LogoNode.h"
#include "Classes/scene/TarvelHomeLayer02.h"
#include "Classes/util/UserData.h"
#include "engine/ui/ScrollView.h"
#include "tests/screens/ScreenFixture.h"

namespace {

TEST(HomeGridLayout, ColumnsRowsAndContentFollowTheWidth) {
    struct Case {
        float width;
        int games, columns;
        float columnWidth, rowHeight, contentHeight;
    };
    // Row height is 1.3 times the column width plus 20 with two columns or 10 with three: 540
    // gives 702 + 20 = 722. The content is the number of full rows times that height, plus 200.
    // For 1440 and 37 games that is 12 rows of 634.
    const Case cases[] = {
        {1080, 36, 2, 540, 722, 18 * 722 + 200},
        {864, 36, 2, 432, 432 * 1.3f + 20, 18 * (432 * 1.3f + 20) + 200},
        {1404, 36, 3, 468, 468 * 1.3f + 10, 12 * (468 * 1.3f + 10) + 200},
        {1440, 37, 3, 480, 634, 12 * 634 + 200},  // a partial last row adds no height
    };
    for (const Case& c : cases) {
        TarvelHomeLayer02::Layout layout = TarvelHomeLayer02::layoutFor(c.width, c.games);
        EXPECT_EQ(layout.columns, c.columns) << c.width;
        EXPECT_FLOAT_EQ(layout.columnWidth, c.columnWidth) << c.width;
        EXPECT_FLOAT_EQ(layout.rowHeight, c.rowHeight) << c.width;
        EXPECT_NEAR(layout.contentHeight, c.contentHeight, 0.01f) << c.width;
    }
    TarvelHomeLayer02::Layout two = TarvelHomeLayer02::layoutFor(1080, 37);
    // Index 36 opens a nineteenth row, for which the content has no height. Its centre lies at 100
    // - 361 = -261, below the content's lower edge.
    EXPECT_FLOAT_EQ(two.tilePosition(36).y, 100 - 0.5f * two.rowHeight);
    // The second column runs from 540 to 1080, so its centre is at 810.
    EXPECT_FLOAT_EQ(two.tilePosition(1).x, 810);
}

class HomeGridTest : public ScreenTest {
protected:
    HomeGridTest() { loadAtlases(false); }

    TarvelHomeLayer02* openGrid() {
        TarvelHomeLayer02* grid = add(TarvelHomeLayer02::create());
        game.frames(1);
        return grid;
    }
    engine::ScrollView* view(TarvelHomeLayer02* grid) { return allOf<engine::ScrollView>(grid).front(); }
    LogoNode* tile(TarvelHomeLayer02* grid, size_t i) { return allOf<LogoNode>(grid).at(i); }
    /// A drag from `from` by `by`, a few frames per step.
    void drag(engine::Vec2 from, engine::Vec2 by) {
        game.down(from.x, from.y);
        // Moves a quarter of the way at a time, with two frames before each move. The last move
        // already reaches the release point, so lifting the finger adds no motion.
        for (int i = 1; i <= 4; ++i) {
            game.frames(2);
            game.move(from.x + by.x * float(i) / 4, from.y + by.y * float(i) / 4);
        }
        game.frames(1);
        game.up(from.x + by.x, from.y + by.y);
        game.frames(1);
    }
};

TEST_F(HomeGridTest, FirstBuildShowsTheTopAndEveryMenuGameHasATileInOrder) {
    TarvelHomeLayer02* grid = openGrid();
    const std::vector<GameType>& games = GameInfoManager::getInstance()->menuGames;
    std::vector<LogoNode*> tiles = allOf<LogoNode>(grid);
    // Fatal, because the loop indexes the tiles by the number of games.
    ASSERT_EQ(tiles.size(), games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(tiles[i]->getGameType(), games[i]);
    }
    float content = TarvelHomeLayer02::layoutFor(1080, int(games.size())).contentHeight;
    // The offset is the view height less the content height. It is negative when the content is
    // taller, which puts the content's lower end below the screen and its top at the top edge.
    EXPECT_FLOAT_EQ(view(grid)->contentOffset().y, 1920 - content);
    EXPECT_FLOAT_EQ(GlobalData::getInstance()->homeOffset.y, 1920 - content);
}

TEST_F(HomeGridTest, ATapStartsTheTilesGameAndMarksItEntered) {
    TarvelHomeLayer02* grid = openGrid();
    LogoNode* first = tile(grid, 0);
    engine::Vec2 centre = first->worldPosition();
    // Slightly off the centre, to show that the tile takes touches around its middle too.
    game.tap(centre.x + 10, centre.y - 10);
    game.frames(1);
    GameType type = first->getGameType();
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Game);
    EXPECT_EQ(GlobalData::getInstance()->getGameType(), type);
    EXPECT_EQ(UserData::getInstance()->getGameObjectValue(type, GameObjectType::Entered), 1);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::LastGameType), toInt(type));
}

TEST_F(HomeGridTest, DragsAreNoTaps) {
    TarvelHomeLayer02* grid = openGrid();
    engine::Vec2 centre = tile(grid, 2)->worldPosition();
    // The centre was read before this scroll, so the second drag starts at the same point of the
    // screen, wherever the tile has moved.
    drag(centre, {0, 200});  // scrolls the grid
    drag(centre, {40, 0});   // sideways past the slop
    // No scene was asked for, so neither drag started a game from whichever tile lay under it.
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::None);
    EXPECT_EQ(
        UserData::getInstance()->getGameObjectValue(tile(grid, 2)->getGameType(), GameObjectType::Entered),
        0);
}

TEST_F(HomeGridTest, TheNextVisitRestoresTheOffsetOfTheTap) {
    TarvelHomeLayer02* grid = openGrid();
    drag({540, 600}, {0, 900});
    // The offset and the tile's position are read only once the grid stands still. Read earlier,
    // they would be out of date by the time of the tap.
    game.seconds(2);  // the grid coasts to rest
    engine::Vec2 tapped = view(grid)->contentOffset();
    engine::Vec2 centre = tile(grid, 4)->worldPosition();
    game.tap(centre.x, centre.y);
    // The old grid leaves before the new one is built, so the offset has to come from state kept
    // outside the grid.
    grid->removeFromParent();
    TarvelHomeLayer02* again = openGrid();
    EXPECT_FLOAT_EQ(view(again)->contentOffset().y, tapped.y);
}

TEST_F(HomeGridTest, TheDotShowsUntilTheGameWasEntered) {
    GameType first = GameInfoManager::getInstance()->menuGames.front();
    auto dots = [](engine::Node* node) {
        int count = 0;
        for (engine::Node* child : node->children()) {
            // Only direct children are looked at. A child that is not a sprite gives null and adds
            // 0.
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            count += sprite && sprite->pictureName() == "home_dot.png";
        }
        return count;
    };
    EXPECT_EQ(dots(add(LogoNode::create(first, 400))), 1);
    // The mark is set before a second tile is built, and that new tile is the one expected to have
    // no dot.
    UserData::getInstance()->setGameObectValue(first, GameObjectType::Entered, 1);
    EXPECT_EQ(dots(add(LogoNode::create(first, 400))), 0);
    // This type shows no dot although the test never marks it as entered.
    EXPECT_EQ(dots(add(LogoNode::create(kLetterTileType, 400))), 0);
}

}  // namespace
