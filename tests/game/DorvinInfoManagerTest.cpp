/*
 * Checks the hero table and how the current hero is read from and written to the key-value store.
 * The fixture gives each test an empty store and no singleton yet, so a test can plant a stored
 * hero before its first getInstance call. The flush counter then shows whether an operation wrote
 * anything through.
 */
#include <gtest/gtest.h>

#include "Classes/DorvinInfoManager.h"
#include "Classes/util/UserData.h"
#include "tests/game/MemoryStore.h"

using DorvinInfoManagerTest = StoreTest;

TEST_F(DorvinInfoManagerTest, HoldsTheHeroTable) {
    auto* heroes = DorvinInfoManager::getInstance();
    // Indexed by hero id; hero 0 costs nothing.
    const int prices[] = {0, 800, 800, 1000, 1500, 2000, 3500};
    ASSERT_EQ(heroes->heroCount, 7);
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(heroes->heroes.at(id).price, prices[id]);
        EXPECT_FALSE(heroes->heroes.at(id).isCommentMan() || heroes->heroes.at(id).isShareMan());
    }
    EXPECT_EQ(heroes->getCurHeroId(), 0);
    EXPECT_EQ(heroes->getCommentHeroId(), 1002);
    EXPECT_EQ(heroes->getShareHeroId(), 1001);
}

class StoredHero : public StoreTest, public testing::WithParamInterface<int> {};

// The table has ids 0 to 6, so 7 is the first id past its end, 9 lies further out and -1 lies
// below it.
TEST_P(StoredHero, OutsideTheTableReadsAsTheFirst) {
    testStore().setInt("UserDataKey__2_3", GetParam());
    EXPECT_EQ(DorvinInfoManager::getInstance()->getCurHeroId(), 0);
    // Falling back to hero 0 must leave the stored number as it was.
    EXPECT_EQ(testStore().getInt("UserDataKey__2_3", 0), GetParam());
}

INSTANTIATE_TEST_SUITE_P(DorvinInfoManager, StoredHero, testing::Values(9, 7, -1));

TEST_F(DorvinInfoManagerTest, UnlockingMakesTheHeroCurrentAndPersistsIt) {
    testStore().setInt("UserDataKey__2_3", 5);
    auto* heroes = DorvinInfoManager::getInstance();
    EXPECT_EQ(heroes->getCurHeroId(), 5);

    heroes->unlockHero(4);
    EXPECT_EQ(heroes->getCurHeroId(), 4);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::HeroId), 4);
    EXPECT_TRUE(UserData::getInstance()->getHeroUnlocked(4));

    // Counted after the unlock, so that only the repeated choice of hero 4 is measured, and it
    // must not flush.
    int flushes = testStore().flushes;
    heroes->changeHeroId(4);
    EXPECT_EQ(testStore().flushes, flushes);
}

TEST_F(DorvinInfoManagerTest, RewardIdsChangeNoHero) {
    auto* heroes = DorvinInfoManager::getInstance();
    heroes->unlockHero(heroes->getCommentHeroId());
    heroes->unlockHero(heroes->getShareHeroId());
    EXPECT_EQ(heroes->getCurHeroId(), 0);
    EXPECT_FALSE(testStore().has("hero_unlocked__2_1002"));
    EXPECT_EQ(testStore().flushes, 0);
}
