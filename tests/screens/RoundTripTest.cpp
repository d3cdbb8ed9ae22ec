#include "Classes/DorvinInfoManager.h"
#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/util/UserData.h"
#include "tests/screens/ScreenFixture.h"

namespace {

constexpr int kMaxRoundFrames = 60 * 60;

class RoundTripTest : public ScreenTest {
protected:
    explicit RoundTripTest(engine::Language language = engine::Language::English)
        : ScreenTest(wideOptions(1080, language)) {}

    /// A new player: loading, the first page, the home grid, a round from the instruction
    /// card to the game over, then the hero dialog and a purchase.
    void playRoundTrip() {
        application.launch();
        until(SceneType::FirstPage, 90);
        game.tap(540, 960);  // play
        until(SceneType::Home, 10);
        game.tap(270, 1920 - 100 - 361);  // the first tile
        until(SceneType::Game, 10);
        game.seconds(0.5f);
        game.tap(540, 700);  // the instruction card's touch starts the round
        until(SceneType::GameOver, kMaxRoundFrames);
        EXPECT_EQ(UserData::getInstance()->getGameObjectValue(GameType::Ladder, GameObjectType::Entered), 1);

        store.setInt(coinKey(), 1000);
        game.tap(540 - 300, 960 - 515);  // the hero button
        game.frames(2);
        swipeLeft();         // hero 1, 800 coins
        game.tap(540, 380);  // its price
        game.seconds(1.5f);
        EXPECT_EQ(DorvinInfoManager::getInstance()->getCurHeroId(), 1);
        // What the next launch reads.
        EXPECT_EQ(store.durableInt(coinKey()), 200);
        EXPECT_TRUE(store.durableBool("hero_unlocked__2_1"));
        EXPECT_EQ(store.durableInt(UserData::getInstance()->getmodelByType(UserDataType::HeroId).key), 1);
    }

    SceneType sceneType() { return SceneManager::getInstance()->getSceneType(); }
    void until(SceneType type, int maxFrames) {
        for (int i = 0; i < maxFrames && sceneType() != type; ++i) {
            game.frames(1);
        }
        game.frames(2);
        ASSERT_EQ(sceneType(), type);
    }
    void swipeLeft() {
        game.down(800, 900);
        for (float x : {650.0f, 500.0f, 350.0f}) {
            game.frames(3);
            game.move(x, 900);
        }
        game.up(300, 900);
        game.seconds(0.8f);
    }
    std::string coinKey() { return UserData::getInstance()->getmodelByType(UserDataType::Coins).key; }

    GameApplication application{std::string(TW_BINARY_DIR) + "/res"};
};

class ChineseRoundTripTest : public RoundTripTest {
protected:
    ChineseRoundTripTest() : RoundTripTest(engine::Language::Chinese) {}
};

TEST_F(RoundTripTest, FromLoadingThroughAGameToABoughtHeroThatIsKept) {
    playRoundTrip();
}

TEST_F(ChineseRoundTripTest, FromLoadingThroughAGameToABoughtHeroThatIsKept) {
    playRoundTrip();
}

}  // namespace
