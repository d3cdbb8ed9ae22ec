/*
 * Counts the notifications sent when the current hero changes. A listener is registered before any
 * change, and then real changes, a repeated choice and the two reward events are played through in
 * order.
 */
#include <gtest/gtest.h>

#include "Classes/DorvinInfoManager.h"
#include "engine/input/NotificationCenter.h"
#include "tests/game/MemoryStore.h"

namespace {

using DorvinInfoManagerTest = StoreTest;

TEST_F(DorvinInfoManagerTest, TellsOfEveryChangeOfHeroOnce) {
    auto& centre = engine::NotificationCenter::instance();
    int changes = 0;
    centre.add(&changes, "EVENT_HEROID_CHANGED", [&](engine::Object*) { ++changes; });
    DorvinInfoManager* heroes = DorvinInfoManager::getInstance();
    heroes->unlockHero(4);
    // Hero 4 is already current, so the count stays at 1.
    heroes->changeHeroId(4);
    EXPECT_EQ(changes, 1);

    // The rating and sharing rewards name no hero of the table.
    centre.post("EVENT_COMMENT_SUCCESS");
    centre.post("EVENT_SHARED_FORROLE_SUCCESS");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(heroes->getCurHeroId(), 4);
    EXPECT_FALSE(testStore().has("hero_unlocked__2_1001"));
    // The handler refers to the local counter and must be removed before that goes away.
    centre.removeAll(&changes);
}

}  // namespace
