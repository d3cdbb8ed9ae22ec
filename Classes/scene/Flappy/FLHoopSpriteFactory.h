// Makes the flying game's hoops and lends them out through the sprite pool.
#pragma once

#include "Classes/scene/Flappy/FLHoopInfoManager.h"

class FLHoopSprite;

class FLHoopSpriteFactory {
public:
    static FLHoopSpriteFactory* getInstance();

    /// The pool kind of the hoops: the game's type.
    static constexpr int kPoolKind = 3;

    /// Registers the hoop maker with the pool.
    FLHoopSpriteFactory();
    /// A new hoop of the type; none for a type without a picture.
    static FLHoopSprite* createHoopSprite(int type);
    /// A free hoop of the pool, or a new one.
    FLHoopSprite* createHoopSpriteFromCache(FLHoopType type);
};
