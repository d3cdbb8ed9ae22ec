/*
 * A request first scans the list of its (kind, type) for a dead sprite and falls back to the
 * kind's creator when there is none. Either way the sprite is set live before it is returned, and
 * it stays out of reach of later requests until its user sets it dead. So a kind's creator has to
 * be registered before its first request.
 */
#include "Classes/scene/SceneBase/CacheSpriteManager.h"

#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

CacheSpriteManager* CacheSpriteManager::getInstance() {
    return singleton::firstUse<CacheSpriteManager>([] { return new CacheSpriteManager(); });
}

void CacheSpriteManager::setCreateCacheSpriteFunc(int kind, Creator creator) {
    creators_[kind] = std::move(creator);
}

CacheSprite* CacheSpriteManager::newCacheSprite(int kind, int type) {
    SpriteList snapshot = getCacheSpritesWithType(kind, type);  // a creator may grow the list
    CacheSprite* chosen = nullptr;
    for (CacheSprite* sprite : snapshot) {
        if (sprite->getStatus() == CacheSprite::Dead) {
            chosen = sprite;
            break;
        }
    }
    if (!chosen) {
        chosen = createCacheSprite(kind, type);
    }
    if (chosen) {
        chosen->setLive();
    }
    return chosen;
}

CacheSprite* CacheSpriteManager::createCacheSprite(int kind, int type) {
    auto creator = creators_.find(kind);
    if (!engine::check(creator != creators_.end(), "createCacheSprite")) {
        return nullptr;
    }
    CacheSprite* sprite = creator->second(type);
    if (sprite) {
        // A null from the creator is passed on but never stored, so the scan in newCacheSprite
        // need not expect one from here.
        addCacheSpriteToCache(kind, type, sprite);
    }
    return sprite;
}

void CacheSpriteManager::addCacheSpriteToCache(int kind, int type, CacheSprite* sprite) {
    getCacheSpritesWithType(kind, type).emplace_back(sprite);
}

std::vector<int> CacheSpriteManager::kinds() const {
    std::vector<int> kinds;
    for (const auto& [kind, types] : sprites_) {
        kinds.push_back(kind);
    }
    return kinds;
}
