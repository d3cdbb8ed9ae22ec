// Hero frames of given heights, known to the frame and animation caches, for tests of the
// hero sprites.
#pragma once

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "tests/framework/Pictures.h"

/// Every frame of the current hero's animation `type`, `width` x `height`, cached.
inline void addHeroFrames(AnimType type, int width, int height, int hero = -2) {
    if (hero == -2) {
        hero = DorvinInfoManager::getInstance()->getCurHeroId();
    }
    AnimModel model = AnimManager::getInstance()->getAnimModel(type, hero);
    for (int i = model.first; i <= model.last; ++i) {
        addPicture(model.frameName(i), width, height);
    }
    AnimManager::getInstance()->addAnimationToCacheWithModel(model);
}
