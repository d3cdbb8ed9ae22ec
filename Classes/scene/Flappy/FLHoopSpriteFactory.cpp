#include "Classes/scene/Flappy/FLHoopSpriteFactory.h"

#include "Classes/scene/Flappy/FLHoopSprite.h"
#include "Classes/scene/SceneBase/CacheSpriteManager.h"

FLHoopSpriteFactory* FLHoopSpriteFactory::instance = nullptr;

FLHoopSpriteFactory* FLHoopSpriteFactory::getInstance() {
    if (!instance) {
        instance = new FLHoopSpriteFactory();
    }
    return instance;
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
    return static_cast<FLHoopSprite*>(
        CacheSpriteManager::getInstance()->newCacheSprite(kPoolKind, int(type)));
}
