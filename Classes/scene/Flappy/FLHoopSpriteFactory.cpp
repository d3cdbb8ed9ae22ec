/*
 * Hooks the hoops into the shared sprite pool: the first getInstance registers the maker for the
 * hoops' kind, and createHoopSpriteFromCache then asks the pool for that kind.
 */
#include "Classes/scene/Flappy/FLHoopSpriteFactory.h"

#include "Classes/scene/Flappy/FLHoopSprite.h"
#include "Classes/scene/SceneBase/CacheSpriteManager.h"
#include "Classes/util/Singleton.h"

FLHoopSpriteFactory* FLHoopSpriteFactory::getInstance() {
    return singleton::firstUse<FLHoopSpriteFactory>([] { return new FLHoopSpriteFactory(); });
}

FLHoopSpriteFactory::FLHoopSpriteFactory() {
    CacheSpriteManager::getInstance()->setCreateCacheSpriteFunc(
        kPoolKind, [](int type) -> CacheSprite* { return createHoopSprite(type); });
}

FLHoopSprite* FLHoopSpriteFactory::createHoopSprite(int type) {
    if (type != int(FLHoopType::Horizontal)) {
        return nullptr;
    }
    return FLHorHoopSprite::create();
}

FLHoopSprite* FLHoopSpriteFactory::createHoopSpriteFromCache(FLHoopType type) {
    // The cast holds because the maker registered for this kind returns a hoop or null.
    return static_cast<FLHoopSprite*>(
        CacheSpriteManager::getInstance()->newCacheSprite(kPoolKind, int(type)));
}
