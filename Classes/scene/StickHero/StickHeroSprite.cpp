/*
 * Sets up the hero at the start of a game and puts it back on its platform for a revival.
 */
#include "Classes/scene/StickHero/StickHeroSprite.h"

bool StickHeroSprite::init() {
    if (!GLRoleSprite::init(AnimType::Right, kHeight, 1)) {
        return false;
    }
    setAnchor({1, 0});
    setPosition(kStand);
    return true;
}

void StickHeroSprite::relive() {
    stopAllActions();
    setGlRoleDead(false);
    setRotation(0);
    glShowSpriteFrame(AnimType::Right, 1);
    // The world may have scrolled, so the fixed screen point is converted: with the world at x =
    // -440, screen x 260 is 700 in its space.
    engine::Node* world = parent();
    setPosition(world ? world->convertToLocal(kStand) : kStand);
}
