/*
 * Checks the home screen and the two letter pages by building each layer in the fixture's running
 * scene and finding its parts by node type. The home tests write to UserData first and create the
 * layer afterwards, because its tiles and starting position follow from the stored values. The
 * typed letter is tested by counting frames until its buttons appear, which gives the typing speed
 * for each language. The picture letter runs the same test once per language.
 */
#include "Classes/GameInfoManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/HomeLayer.h"
#include "Classes/scene/LogoNode.h"
#include "Classes/scene/MailLayer.h"
#include "Classes/scene/ScreenText.h"
#include "Classes/scene/ToPlayerLayer.h"
#include "Classes/util/UserData.h"
#include "Classes/view/ScrollSelectLayer.h"
#include "Classes/view/VKScaleButton.h"
#include "tests/spare_screens/SpareFixture.h"

namespace {

// Returns the manager's own list. Its order is the order of the tiles, so an index into it is also
// a carousel index.
const std::vector<GameType>& menuGames() {
    return GameInfoManager::getInstance()->menuGames;
}

void enterAllGames() {
    for (GameType game : menuGames()) {
        UserData::getInstance()->setGameObectValue(game, GameObjectType::Entered, 1);
    }
}

/// The centres of the buttons of every menu under `root`, in tree order.
std::vector<engine::Vec2> buttonCentres(engine::Node* root) {
    std::vector<engine::Vec2> centres;
    for (VKScaleButton* button : allOf<VKScaleButton>(root)) {
        centres.push_back(button->worldPosition());
    }
    return centres;
}

using HomeLayerTest = SpareTest;

TEST_F(HomeLayerTest, TheLetterTileFollowsTheLastMenuGameOnlyWhileEveryGameIsEnteredAndItIsUnread) {
    size_t games = menuGames().size();
    struct Case {
        bool allEntered;
        int letterOpened;
        size_t tiles;
    };
    // The order matters: enterAllGames is never undone within the test, so the case without it has
    // to come first.
    for (Case c : {Case{false, 0, games}, Case{true, 0, games + 1}, Case{true, 1, games}}) {
        if (c.allEntered) {
            enterAllGames();
        }
        UserData::getInstance()->setValue(UserDataType::LetterOpened, c.letterOpened);
        HomeLayer* home = add(HomeLayer::create());
        std::vector<LogoNode*> tiles = allOf<LogoNode>(home);
        ASSERT_EQ(tiles.size(), c.tiles);
        EXPECT_EQ(home->getLogoNumber(), int(c.tiles));
        for (size_t i = 0; i < games; ++i) {
            EXPECT_EQ(tiles[i]->getGameType(), menuGames()[i]);
        }
        // Both sides must agree: the last tile is the letter exactly when there is one tile more
        // than there are games.
        EXPECT_EQ(tiles.back()->getGameType() == kLetterTileType, c.tiles > games);
        // The layer goes before the next case adds its own, so that two home screens never share
        // the scene.
        home->removeFromParent();
    }
}

TEST_F(HomeLayerTest, TheCarouselStartsAtTheLastChosenGameOrTheFirstTile) {
    struct Case {
        int lastGame;
        int index;
    };
    // The first case needs at least six menu games. In the second the stored value leads to no
    // tile of its own, and the carousel falls back to index 0.
    for (Case c : {Case{toInt(menuGames()[5]), 5}, Case{10001, 0}}) {
        UserData::getInstance()->setValue(UserDataType::LastGameType, c.lastGame);
        HomeLayer* home = add(HomeLayer::create());
        game.frames(1);
        std::vector<ScrollSelectLayer*> carousels = allOf<ScrollSelectLayer>(home);
        ASSERT_EQ(carousels.size(), 1u);
        EXPECT_EQ(carousels.front()->getCurIndex(), c.index);
        // allOf lists the tiles in tree order, which lets the carousel's index pick the tile that
        // should be in the middle of the window.
        LogoNode* centred = allOf<LogoNode>(home)[size_t(c.index)];
        EXPECT_NEAR(centred->worldPosition().x, 540, 0.5f);
        EXPECT_NEAR(centred->worldPosition().y, 960, 0.5f);
        home->removeFromParent();
    }
}

TEST_F(HomeLayerTest, TitleAndButtonsStandWhereTheScreenPutsThem) {
    HomeLayer* home = add(HomeLayer::create());
    std::vector<engine::Vec2> buttons = buttonCentres(home);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0], (engine::Vec2{540, 280}));  // heroes
    EXPECT_EQ(buttons[1], (engine::Vec2{840, 280}));  // settings
    engine::Sprite* title = nullptr;
    for (engine::Sprite* sprite : allOf<engine::Sprite>(home)) {
        // A sprite may have no frame, so that is tested before the name is read.
        if (sprite->frame() && sprite->frame()->name() == "title.png") {
            title = sprite;
        }
    }
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->scale(), 0.9f);
    // The title is drawn at 0.9, so half its height is 0.45 of the unscaled one. Its top edge must
    // be 100 below the window's top: a picture 200 high would have its centre at 1820 - 90 = 1730.
    EXPECT_NEAR(title->positionY() + title->contentSize().height * 0.45f, 1920 - 100, 0.01f);
}

TEST_F(HomeLayerTest, TappingTheCentredLetterMarksItReadAndOpensTheLetterPage) {
    // Without this the letter has no tile, and it must come before the home layer is made.
    enterAllGames();
    HomeLayer* home = add(HomeLayer::create());
    game.frames(1);
    ScrollSelectLayer* carousel = allOf<ScrollSelectLayer>(home).front();
    // The letter comes after the last game, so its index equals the number of games. The count of
    // swipes is limited too, so a carousel that does not move fails the check below instead of
    // looping forever.
    for (size_t i = 0; i < menuGames().size() && carousel->getCurIndex() < int(menuGames().size()); ++i) {
        swipe({800, 960}, -400);
        game.seconds(0.3f);
    }
    ASSERT_EQ(carousel->getCurIndex(), int(menuGames().size()));
    game.tap(540, 960);
    game.frames(2);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::LetterOpened), 1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Letter);
}

class LetterPageTest : public SpareTest {
protected:
    explicit LetterPageTest(engine::Language language = engine::Language::English)
        : SpareTest(1080, language) {}

    /// Runs ticks until the buttons show; the frames that took.
    int typeOut(ToPlayerLayer* page) {
        // The buttons are absent until the text is complete, so their arrival marks its end. The
        // limit of 3600 frames, a minute at 60 a second, ends the wait if they never come.
        int frames = 0;
        while (allOf<VKScaleButton>(page).empty() && frames < 60 * 60) {
            game.frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(LetterPageTest, TheEnglishLetterTypesAByteEveryTickSilentlyAndThenFadesInTheButtons) {
    ToPlayerLayer* page = add(ToPlayerLayer::create());
    const std::string& text = page->getText();
    ASSERT_EQ(text.substr(0, 14), "Dear friend:\n\n");
    // A tick of 0.05 s is three frames, so 30 frames type ten bytes.
    game.frames(30);  // ten ticks of 0.05 s
    EXPECT_EQ(page->getLabel()->text(), text.substr(0, 10));
    // The 30 frames already run are added, so that the total covers the whole text: three frames a
    // byte, or 1200 for 400 bytes.
    int frames = 30 + typeOut(page);
    EXPECT_EQ(frames, int(text.size()) * 3);
    EXPECT_EQ(page->getLabel()->text(), text);
    EXPECT_EQ(effectsNamed("sound_la_left.mp3"), 0u);
    std::vector<VKScaleButton*> buttons = allOf<VKScaleButton>(page);
    ASSERT_FALSE(buttons.empty());
    engine::Node* menu = buttons.front()->parent();
    // The fade is on the menu that holds the buttons. It is not required to be exactly 0, as the
    // fade may already have begun in the frame that showed them.
    EXPECT_LT(menu->opacity(), 10);
    game.seconds(1);
    EXPECT_EQ(menu->opacity(), 255);
    EXPECT_EQ(buttonCentres(page), (std::vector<engine::Vec2>{{240, 280}, {540, 280}, {840, 280}}));
}

TEST_F(LetterPageTest, TheLabelIsLeftAlignedUnderTheTopWithLinesAHundredApart) {
    ToPlayerLayer* page = add(ToPlayerLayer::create());
    // The whole text has to be there first, because the height is checked against the final number
    // of lines.
    typeOut(page);
    engine::Label* label = page->getLabel();
    EXPECT_EQ(label->anchor(), (engine::Vec2{0, 1}));
    EXPECT_EQ(label->position(), (engine::Vec2{100, 1920 - 120}));
    EXPECT_FLOAT_EQ(label->fontSize(), 65);
    EXPECT_EQ(label->color(), kInkColour);
    ASSERT_GE(label->lines().size(), 5u);
    EXPECT_FLOAT_EQ(label->contentSize().height, 100 * float(label->lines().size()));
    // A margin of 100 on either side leaves 880 units for the lines.
    EXPECT_LE(label->contentSize().width, 1080 - 200);
}

class ChineseLetterPageTest : public LetterPageTest {
protected:
    ChineseLetterPageTest() : LetterPageTest(engine::Language::Chinese) {}
};

TEST_F(ChineseLetterPageTest, EachWideCharacterTakesOneTickOfATenthAndSoundsOnce) {
    ToPlayerLayer* page = add(ToPlayerLayer::create());
    const std::string& text = page->getText();
    // Six characters of three UTF-8 bytes each make 18 bytes.
    ASSERT_EQ(text.substr(0, 18), "亲爱的朋友：");
    size_t characters = 0, wide = 0;
    for (unsigned char byte : text) {
        // Bytes of the form 10xxxxxx continue a character, so the others count characters, while
        // those from 0xC0 up begin a multi-byte one. The bytes E4 BA B2 0A, a wide character and a
        // line break, give 2 characters and 1 wide.
        characters += (byte & 0xC0) != 0x80;
        wide += byte >= 0xC0;
    }
    game.frames(6 * 3);  // three ticks: three characters
    EXPECT_EQ(page->getLabel()->text(), "亲爱的");
    EXPECT_EQ(effectsNamed("sound_la_left.mp3"), 3u);
    int frames = 18 + typeOut(page);
    // Each character costs one tick of six frames, a line break included, but only the wide ones
    // make a sound, as the next check shows.
    EXPECT_EQ(frames, int(characters) * 6);
    EXPECT_EQ(effectsNamed("sound_la_left.mp3"), wide);
    EXPECT_EQ(page->getLabel()->text(), text);
}

class MailPageTest : public SpareTest, public testing::WithParamInterface<engine::Language> {
protected:
    // The parameter is set before the fixture is constructed, so it can already choose the
    // language here.
    MailPageTest() : SpareTest(1080, GetParam()) {}
};

TEST_P(MailPageTest, TheLetterPictureAndItsButtonsSitByLanguage) {
    bool chinese = GetParam() == engine::Language::Chinese;
    MailLayer* mail = add(MailLayer::create());
    engine::Sprite* letter = nullptr;
    for (engine::Sprite* sprite : allOf<engine::Sprite>(mail)) {
        // The letter is recognised by its size, the same in both languages.
        if (sprite->contentSize() == engine::Size{760, 1100}) {
            letter = sprite;
        }
    }
    ASSERT_NE(letter, nullptr) << "mail_text.png";
    // 550 is half the picture's height, so this checks its top edge. The centre is at 1270 in
    // Chinese and 1120 in English.
    EXPECT_FLOAT_EQ(letter->positionY() + 550, 1920 - (chinese ? 100 : 250));
    float y = chinese ? 280 : 380;
    EXPECT_EQ(buttonCentres(mail), (std::vector<engine::Vec2>{{240, y}, {540, y}, {840, y}}));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MailPageTest,
                         testing::Values(engine::Language::English, engine::Language::Chinese));

}  // namespace
