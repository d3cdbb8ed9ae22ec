/*
 * Builds obstacles from their type and decides in which order the types come. createRand walks the
 * entry list by place number and reorders it whenever a cycle begins, so places should be asked
 * for in rising order, once each. The constructor hands the shared sprite cache a factory that
 * leads back to create, so pooled and fresh obstacles are built the same way.
 */
#include "Classes/scene/OnRush/ORObstacleSpriteManager.h"

#include <cstdlib>

#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/SceneBase/CacheSpriteManager.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

namespace {

using T = ORObstacleType;

// The order matters: the first kFirstGroup entries form the group that opens each cycle. Laser has
// no entry, so the rotation never picks it, though create can still build one.
constexpr ORObstacleInfo kEntries[] = {
    {T::SwingBall, 1, 0}, {T::Fan, 1, 0},        {T::Punch, 1, 0},      {T::CircleBall, 1, 0},
    {T::Sword, 1, 0},     {T::ExpandBall, 1, 0}, {T::BounceBall, 1, 0}, {T::Spring, 1, 7},
    {T::Thorn, 1, 0},     {T::Crack, 1, 0},      {T::Punch02, 1, 0},
};

ORObstacleSprite* makeKind(ORObstacleType type) {
    switch (type) {
        case T::SwingBall:
            return ORObstacleSpriteSwingBall::create();
        case T::Punch:
            return ORObstacleSpritePunch::create();
        case T::Fan:
            return ORObstacleSpriteFan::create();
        case T::Spring:
            return ORObstacleSpriteSpring::create();
        case T::Laser:
            return ORObstacleSpriteLaser::create();
        case T::Crack:
            return ORObstacleSpriteCrack::create();
        case T::BounceBall:
            return ORObstacleSpriteBounceBall::create();
        case T::CircleBall:
            return ORObstacleSpriteCircleBall::create();
        case T::Sword:
            return ORObstacleSpriteSword::create();
        case T::Thorn:
            return ORObstacleSpriteThorn::create();
        case T::Punch02:
            return ORObstacleSpritePunch02::create();
        case T::ExpandBall:
            return ORObstacleSpriteExpandBall::create();
    }
    // Reached by a number outside the enum, such as a 6 that the cache's factory casts to the
    // type.
    return nullptr;
}

}  // namespace

ORObstacleSpriteManager* ORObstacleSpriteManager::getInstance() {
    return singleton::firstUse<ORObstacleSpriteManager>([] { return new ORObstacleSpriteManager(); });
}

ORObstacleSpriteManager::ORObstacleSpriteManager() : entries_(std::begin(kEntries), std::end(kEntries)) {
    for (const ORObstacleInfo& entry : entries_) {
        totalWeight_ += entry.weight;
    }
    CacheSpriteManager::getInstance()->setCreateCacheSpriteFunc(
        kPoolKind, [this](int type) { return create(ORObstacleType(type)); });
}

ORObstacleSprite* ORObstacleSpriteManager::createRand(int n) {
    int size = int(entries_.size());
    // n must not be negative, as it becomes an index. Places 0, 11 and 22 reshuffle; place 13
    // takes entry 2 of the second cycle's order.
    if (n % size == 0) {
        refreshData();
    }
    lastType_ = entries_[size_t(n % size)].type;
    return create(lastType_);
}

ORObstacleSprite* ORObstacleSpriteManager::create(ORObstacleType type) {
    ORObstacleSprite* obstacle = makeKind(type);
    if (!engine::check(obstacle != nullptr, "create")) {
        return nullptr;
    }
    // The base class starts out as SwingBall, so the real type is recorded here.
    obstacle->setObstacleType(type);
    return obstacle;
}

void ORObstacleSpriteManager::refreshData() {
    std::vector<ORObstacleInfo> first(entries_.begin(), entries_.begin() + kFirstGroup);
    std::vector<ORObstacleInfo> rest(entries_.begin() + kFirstGroup, entries_.end());
    glrandom::shuffle(first);
    glrandom::shuffle(rest);
    std::copy(first.begin(), first.end(), entries_.begin());
    std::copy(rest.begin(), rest.end(), entries_.begin() + kFirstGroup);
}

ORObstacleType ORObstacleSpriteManager::getRandTypeByWeight() {
    // The pick runs from 0 to 10 with eleven weights of 1. A pick of 3 drops below zero at the
    // fourth entry, which is returned; a total of 0 falls through to the last type.
    int pick = totalWeight_ > 0 ? int(lrand48() % totalWeight_) : 0;
    for (const ORObstacleInfo& entry : entries_) {
        pick -= entry.weight;
        if (pick < 0) {
            return entry.type;
        }
    }
    engine::check(false, "getRandTypeByWeight");
    return lastType_;
}

ORObstacleSprite* ORObstacleSpriteManager::createFromCache(ORObstacleType type) {
    // A null from the cache, or a sprite that is no obstacle, comes back as null.
    CacheSprite* sprite = CacheSpriteManager::getInstance()->newCacheSprite(kPoolKind, int(type));
    return dynamic_cast<ORObstacleSprite*>(sprite);
}
