/*
 * Checks UserData against the in-memory store behind engine::keyValueStore(): defaults, key names,
 * number and text access, and when writes are flushed. Values are written through the singleton
 * and read back either through it or straight from testStore(), which shows the key really used.
 * Some tests compare the flush counter with fixed totals, so they need it to start at zero.
 */
#include <gtest/gtest.h>

#include "Classes/util/UserData.h"
#include "tests/game/MemoryStore.h"

namespace {

using UserDataTest = StoreTest;

UserData& data() {
    return *UserData::getInstance();
}

}  // namespace

TEST_F(UserDataTest, FreshInstallReadsDefaults) {
    const std::pair<UserDataType, int> defaults[] = {
        {UserDataType::MusicOn, 1},
        {UserDataType::EffectsOn, 1},
        {UserDataType::LastGameType, 10001},
        {UserDataType::HeroId, 0},
        {UserDataType::Coins, 0},
        {UserDataType::LetterOpened, 0},
        {UserDataType::PagedHomeVisited, 0},
    };
    for (auto [type, value] : defaults) {
        EXPECT_EQ(data().getValue(type), value) << static_cast<int>(type);
        // The float getter must return the same default as the int getter when nothing is stored.
        EXPECT_EQ(data().getValueFloat(type), static_cast<float>(value));
    }
    for (auto type : {GameObjectType::BestScore, GameObjectType::BestStars, GameObjectType::Entered}) {
        EXPECT_EQ(data().getGameObjectValue(GameType::StickHero, type), 0);
    }
    // Hero 0 is open without any write, which matches the default HeroId of 0.
    EXPECT_TRUE(data().getHeroUnlocked(0));
    EXPECT_FALSE(data().getHeroUnlocked(3));
    EXPECT_EQ(data().getStringValue(UserDataType::Coins), "");
}

TEST_F(UserDataTest, ValuesLiveUnderTheirKeysAndEveryWriteFlushes) {
    data().setValue(UserDataType::Coins, 50);
    data().addValue(UserDataType::Coins, 100);
    // The literal keys pin the stored names: if a key changed, values saved under the old one
    // would no longer be found.
    EXPECT_EQ(testStore().getInt("UserDataKey__2_4", 0), 150);
    EXPECT_EQ(testStore().flushes, 2);

    data().setValue(UserDataType::Coins, 1000);
    data().minusValue(UserDataType::Coins, 800);
    EXPECT_EQ(data().getValue(UserDataType::Coins), 200);

    data().setGameObectValue(GameType::StickHero, GameObjectType::BestScore, 12);
    EXPECT_EQ(testStore().getInt("GameObjectType_21_0", 0), 12);
    EXPECT_EQ(data().getGameObjectValue(GameType::StickHero, GameObjectType::BestStars), 0);

    data().unlockHero(3);
    EXPECT_TRUE(testStore().getBool("hero_unlocked__2_3", false));
    EXPECT_TRUE(data().getHeroUnlocked(3));
    // Six writes so far, six flushes: two sets and one add and one subtraction on the coins, one
    // game value and one hero. The reads in between add none.
    EXPECT_EQ(testStore().flushes, 6);
}

TEST_F(UserDataTest, ABatchFlushesItsWritesOnceWhenTheOutermostEnds) {
    int before = testStore().flushes;
    {
        UserDataBatch outer;
        data().setGameObectValue(GameType::StickHero, GameObjectType::BestScore, 40);
        {
            UserDataBatch inner;
            data().addValue(UserDataType::Coins, 30);
            data().unlockHero(2);
        }
        // The inner batch has already ended here, so closing a nested batch must not flush.
        EXPECT_EQ(testStore().flushes, before);  // nothing durable half-way
        // Reads inside an open batch already see its writes; only the flush is held back.
        EXPECT_EQ(data().getGameObjectValue(GameType::StickHero, GameObjectType::BestScore), 40);
    }
    EXPECT_EQ(testStore().flushes, before + 1);
    data().addValue(UserDataType::Coins, 1);
    EXPECT_EQ(testStore().flushes, before + 2);  // after the batch, every write flushes again
}

TEST_F(UserDataTest, FloatAndTextValuesShareTheKeys) {
    data().setValueFloat(UserDataType::LetterOpened, 1.5f);
    data().addValueFloat(UserDataType::LetterOpened, 1);
    data().minusValueFloat(UserDataType::LetterOpened, 0.25f);
    // 1.5 + 1 - 0.25 = 2.25, stored as a float under the ordinary UserData key.
    EXPECT_FLOAT_EQ(testStore().getFloat("UserDataKey__2_5", 0), 2.25f);

    data().setStringValue(UserDataType::PagedHomeVisited, "seen");
    EXPECT_EQ(data().getStringValue(UserDataType::PagedHomeVisited), "seen");
}
