/*
 * Plays no round: sets a stored best score and a round's score, builds the game-over screen or the
 * star grade from them, and checks stars, coins, record text, flushes and label scale. The scores
 * pass through the GlobalData and UserData singletons, so they must be written before the screen
 * is created. The screen then pays coins and updates the record and best stars in the same
 * UserData, which the tests read back live or through the store's flushed values.
 */
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GameOverLayer.h"
#include "Classes/scene/RemarkStar.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/UserData.h"
#include "tests/screens/ScreenFixture.h"

namespace {

constexpr GameType kGame = GameType::Ladder;  // thresholds 50, 150, 300, 550, 900

class GameOverTest : public ScreenTest {
protected:
    GameOverTest() {
        loadAtlases(false);
        GlobalData::getInstance()->setGameType(kGame);
    }
    // Writes the best score before the round's score and both before the screen exists, then runs
    // one frame. With the default best of 0, a positive score is a new record. The screen stays in
    // the scene until the caller removes it.
    GameOverLayer* finish(int score, int best = 0) {
        data()->setGameObectValue(kGame, GameObjectType::BestScore, best);
        GlobalData::getInstance()->refreshGameScore(kGame, score);
        GameOverLayer* screen = add(GameOverLayer::create());
        game.frames(1);
        return screen;
    }
    static UserData* data() { return UserData::getInstance(); }
    int coins() { return data()->getValue(UserDataType::Coins); }
    // Searches the whole subtree under root. A sprite with the right picture that is hidden does
    // not count.
    bool shows(engine::Node* root, const std::string& picture) {
        for (auto* sprite : allOf<engine::Sprite>(root)) {
            if (sprite->pictureName() == picture && sprite->isVisible()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GameOverTest, StarsAndCoinsFollowTheThresholds) {
    struct Case {
        int score, stars;
    };
    // The scores sit on both sides of a threshold: 49 earns nothing and 50 the first star, 899
    // stays at four and 900 gives five. Past the last threshold the count stays at five.
    const Case cases[] = {{0, 0}, {49, 0}, {50, 1}, {149, 1}, {899, 4}, {900, 5}, {5000, 5}};
    RemarkStar* grade = add(RemarkStar::create(kGame, 0));
    for (const Case& c : cases) {
        EXPECT_EQ(grade->getRank(c.score), c.stars) << c.score;
    }
    EXPECT_EQ(add(RemarkStar::create(GameType(999), 100))->getCurRank(), 0);  // no registry row
    // These are the scores 49, 50, 899 and 900, worth 0, 1, 4 and 5 stars. Coins add up from round
    // to round, so each payment is measured as a difference.
    for (const Case& c : {cases[1], cases[2], cases[4], cases[5]}) {
        int before = coins();
        finish(c.score);
        EXPECT_EQ(coins() - before, GameOverLayer::kCoinsPerStar * c.stars) << c.score;
    }
}

TEST_F(GameOverTest, ABetterScoreIsANewRecordAndAnEqualOneIsNot) {
    GameOverLayer* record = finish(120, 100);
    EXPECT_EQ(data()->getGameObjectValue(kGame, GameObjectType::BestScore), 120);
    EXPECT_TRUE(shows(record, "text_newrecord.png"));
    EXPECT_FALSE(shows(record, "text_best.png"));
    record->removeFromParent();
    GameOverLayer* equal = finish(120, 120);
    EXPECT_FALSE(shows(equal, "text_newrecord.png"));
    EXPECT_TRUE(shows(equal, "text_best.png"));
}

TEST_F(GameOverTest, TheRecordTheGradeAndTheCoinsBecomeDurableInOneFlush) {
    data()->setGameObectValue(kGame, GameObjectType::BestScore, 10);
    data()->setGameObectValue(kGame, GameObjectType::BestStars, 0);
    data()->setValue(UserDataType::Coins, 500);
    GlobalData::getInstance()->refreshGameScore(kGame, 600);
    // Flushes made up to here belong to the setup, so the loop below starts after them.
    size_t before = store.history.size();
    add(GameOverLayer::create());
    game.frames(1);
    // Stopped at any moment, the next launch finds all three or none.
    auto intIn = [](const auto& values, const char* key) {
        // A key that has not been flushed reads as 0, which matches none of the expected new
        // values.
        auto found = values.find(key);
        return found == values.end() ? 0 : std::get<int>(found->second);
    };
    for (size_t i = before; i < store.history.size(); ++i) {
        const auto& flushed = store.history[i];
        // A score of 600 lies between 550 and 900, so it gives 4 stars, and the coins go from 500
        // to 540. Comparing both checks with this flag makes each flush hold all three new values
        // or none of them.
        bool record = intIn(flushed, "GameObjectType_0_0") == 600;
        EXPECT_EQ(intIn(flushed, "GameObjectType_0_2") == 4, record) << "flush " << i;
        EXPECT_EQ(intIn(flushed, "UserDataKey__2_4") == 540, record) << "flush " << i;
    }
    // The loop would also pass if nothing had been flushed, so these checks prove that the new
    // values did reach the store.
    EXPECT_EQ(store.durableInt("GameObjectType_0_0"), 600);
    EXPECT_EQ(store.durableInt("GameObjectType_0_2"), 4);
    EXPECT_EQ(store.durableInt("UserDataKey__2_4"), 540);
}

TEST_F(GameOverTest, TheBestStarCountOnlyGrows) {
    // Creating the grade is enough to store its stars: 600 gives 4. The 60 below is worth one star
    // and must not lower that.
    add(RemarkStar::create(kGame, 600));
    EXPECT_EQ(data()->getGameObjectValue(kGame, GameObjectType::BestStars), 4);
    add(RemarkStar::create(kGame, 60));
    EXPECT_EQ(data()->getGameObjectValue(kGame, GameObjectType::BestStars), 4);
}

TEST_F(GameOverTest, LongScoresShrink) {
    struct Case {
        int score;
        float ratio;  // of the label's base scale
    };
    // Up to two digits keep the base scale, three get 2/3 and four get 2/4. Six digits would come
    // to 1/3 by the same rule but stop at one half.
    for (Case c : {Case{12, 1}, Case{123, 2.0f / 3}, Case{1234, 0.5f}, Case{123456, 0.5f}}) {
        // A best of a million keeps these scores from being records.
        GameOverLayer* screen = finish(c.score, 1'000'000);
        game.seconds(0.6f);  // after the pulse
        VKLabel* score = allOf<VKLabel>(screen).front();
        EXPECT_NEAR(score->scaleX(), score->getOriginScale() * c.ratio, 1e-4f) << c.score;
        screen->removeFromParent();
    }
}

TEST_F(GameOverTest, LitStarsPopInOneAfterAnotherOnlyOnTheGameOverScreen) {
    RemarkStar* home = add(RemarkStar::create(kGame, 300));
    auto lit = [](RemarkStar* grade) {
        int count = 0;
        for (auto* star : allOf<engine::Sprite>(grade)) {
            // The comparison adds 1 for a lit, visible star and 0 otherwise.
            count += star->pictureName() == "star_on.png" && star->isVisible();
        }
        return count;
    };
    // Without the game-over flag, the three stars for 300 are lit at once, before a frame has run.
    EXPECT_EQ(lit(home), 3);
    // The flag must be set before showStar, which then lights the stars in turn. The old children
    // go first, or the three stars already lit would be counted too.
    home->setGameOver(true);  // rebuilt as the game-over screen shows it
    home->removeAllChildren();
    home->showStar(3);
    game.frames(1);
    EXPECT_EQ(lit(home), 1);
    game.seconds(0.3f);
    EXPECT_EQ(lit(home), 2);
    game.seconds(0.3f);
    EXPECT_EQ(lit(home), 3);
}

}  // namespace
