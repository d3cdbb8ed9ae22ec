/*
 * Drives the shared sprite pool through its public calls, with a creator that counts how many
 * sprites it makes. A sprite goes from newly made to live, to dead once setDead is called, and
 * back to live when the pool hands it out again. Comparing pointers and the count tells reuse from
 * creation. The exact counts hold only when the pool starts each test with no sprites of this
 * kind.
 */
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/CacheSpriteManager.h"
#include "engine/core/Log.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kKind = 3;

class PoolTest : public ::testing::Test {
protected:
    // The creator captures the fixture, so the pool may call it only while this test object
    // exists.
    void SetUp() override {
        pool.setCreateCacheSpriteFunc(kKind, [this](int type) {
            ++created;
            auto* sprite = engine::create<CacheSprite>();
            sprite->setTag(type);
            return sprite;
        });
    }

    // Declared before the pool reference, so the harness is already built when getInstance is
    // called.
    harness::Harness harness;
    CacheSpriteManager& pool = *CacheSpriteManager::getInstance();
    int created = 0;
};

}  // namespace

TEST_F(PoolTest, ReusesTheFirstDeadSpriteAndNeverALiveOne) {
    CacheSprite* first = pool.newCacheSprite(kKind, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStatus(), CacheSprite::Live);
    CacheSprite* second = pool.newCacheSprite(kKind, 2);
    EXPECT_NE(second, first);
    EXPECT_EQ(created, 2);

    first->setDead();
    EXPECT_EQ(pool.newCacheSprite(kKind, 2), first);
    EXPECT_EQ(first->getStatus(), CacheSprite::Live);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(pool.getCacheSpritesWithType(kKind, 2).size(), 2u);
}

TEST_F(PoolTest, TypesNeverMix) {
    CacheSprite* two = pool.newCacheSprite(kKind, 2);
    two->setDead();
    CacheSprite* five = pool.newCacheSprite(kKind, 5);
    EXPECT_NE(five, two);
    EXPECT_EQ(five->tag(), 5);
    EXPECT_EQ(pool.getCacheSpritesWithKind(kKind).size(), 2u);
}

TEST_F(PoolTest, PoolKeepsItsSpritesAfterEveryoneElseLetsGo) {
    CacheSprite* sprite = pool.newCacheSprite(kKind, 1);
    sprite->setDead();
    harness.frames(2);  // the autorelease pool has drained
    // The one reference left is the pool's own, which keeps a dead sprite ready for the next
    // request.
    EXPECT_EQ(sprite->referenceCount(), 1);
    EXPECT_EQ(pool.newCacheSprite(kKind, 1), sprite);
}

TEST_F(PoolTest, KindWithoutCreatorLogsAndMakesNothing) {
    int errors = engine::errorCount();
    EXPECT_EQ(pool.newCacheSprite(99, 0), nullptr);
    EXPECT_EQ(engine::errorCount(), errors + 1);
}
