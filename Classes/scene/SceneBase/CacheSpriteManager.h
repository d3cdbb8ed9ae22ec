// The pool of reusable sprites, by kind (by convention a game's GameType) and type. Each
// kind has a creator; a request reuses the first dead sprite of its (kind, type) or creates
// one. The pool keeps every sprite it made for the life of the program, and a sprite left
// live is never handed out again.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Classes/scene/SceneBase/CacheSprite.h"

class CacheSpriteManager {
public:
    using Creator = std::function<CacheSprite*(int type)>;
    using SpriteList = std::vector<engine::Ref<CacheSprite>>;

    static CacheSpriteManager* getInstance();

    void setCreateCacheSpriteFunc(int kind, Creator creator);
    /// A sprite of (kind, type), live; null when the kind has no creator.
    CacheSprite* newCacheSprite(int kind, int type);
    CacheSprite* createCacheSprite(int kind, int type);
    void addCacheSpriteToCache(int kind, int type, CacheSprite* sprite);

    /// The kinds that have sprites in the pool.
    std::vector<int> kinds() const;
    std::map<int, SpriteList>& getCacheSpritesWithKind(int kind) { return sprites_[kind]; }
    SpriteList& getCacheSpritesWithType(int kind, int type) { return sprites_[kind][type]; }

private:
    CacheSpriteManager() = default;

    std::map<int, Creator> creators_;
    std::map<int, std::map<int, SpriteList>> sprites_;
};
