/*
 * Checks the state shared across the game: the chosen game type, the last score of each game and
 * the price of a revive. The type is taken from the store when the singleton is made; later
 * changes and scores stay in memory. Tests therefore write the store before their first
 * getInstance call.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Classes/GlobalData.h"
#include "Classes/util/Singleton.h"
#include "tests/game/MemoryStore.h"

using GlobalDataTest = StoreTest;

TEST_F(GlobalDataTest, StartsFromThePersistedChoice) {
    testStore().setInt("UserDataKey__2_2", toInt(GameType::Boxing));
    auto* global = GlobalData::getInstance();
    EXPECT_EQ(global->getGameType(), GameType::Boxing);
    EXPECT_EQ(global->homeOffset, engine::Vec2(0, 0));

    global->setGameType(GameType::Thief);
    EXPECT_EQ(global->getGameType(), GameType::Thief);
    // Choosing a game at run time leaves the persisted choice untouched.
    EXPECT_EQ(testStore().getInt("UserDataKey__2_2", 0), toInt(GameType::Boxing));
}

// What the tests start from: a dropped singleton is made again, from the store, at its next use.
TEST_F(GlobalDataTest, ADroppedInstanceIsMadeAgainAtItsNextUse) {
    testStore().setInt("UserDataKey__2_2", toInt(GameType::Boxing));
    GlobalData::getInstance()->setGameType(GameType::Thief);
    GlobalData::getInstance()->refreshGameScore(GameType::Thief, 12);
    // Pointers from before this call must not be used again, so this test fetches the instance
    // anew each time.
    singleton::dropAll();
    EXPECT_EQ(GlobalData::getInstance()->getGameType(), GameType::Boxing);
    EXPECT_EQ(GlobalData::getInstance()->getGameScore(GameType::Thief), 0);
}

TEST_F(GlobalDataTest, KeepsTheLastScoreOfEachGame) {
    auto* global = GlobalData::getInstance();
    EXPECT_EQ(global->getGameScore(GameType::Ladder), 0);
    global->refreshGameScore(GameType::Ladder, 40);
    // A lower score replaces the higher one: the last result is kept, not the best.
    global->refreshGameScore(GameType::Ladder, 7);
    global->refreshGameScore(GameType::Flappy, 3);
    EXPECT_EQ(global->getGameScore(GameType::Ladder), 7);
    EXPECT_EQ(global->getGameScore(GameType::Flappy), 3);
}

TEST_F(GlobalDataTest, ReviveCoinsDoubleWithoutOverflow) {
    EXPECT_EQ(GlobalData::needCoinsForRelive(1), 100);
    // The price is 100 doubled once per revive after the first, so the fourth costs 100 * 8 = 800.
    EXPECT_EQ(GlobalData::needCoinsForRelive(2), 200);
    EXPECT_EQ(GlobalData::needCoinsForRelive(4), 800);
    // Plain doubling would give 100 * 2^63, far beyond int. The result must stay positive and
    // large instead of wrapping round.
    int huge = GlobalData::needCoinsForRelive(64);
    EXPECT_GT(huge, INT_MAX / 4);
}
