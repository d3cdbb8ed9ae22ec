// The numbered ring's hint: tap to start the hero, and tap as soon as it is inside the
// target's sector; wait otherwise, and while the rings change over.
#include <algorithm>

#include "Classes/scene/ColorNinja02/CN2RoleSprite.h"
#include "Classes/scene/ColorNinja02/ColorNinja2GameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

void colorNinja02Hint(std::vector<Move>& moves) {
    ColorNinja2GameLayer* layer = ColorNinja2GameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    const CN2RoleSprite& hero = *layer->getRoleSprite();
    const bool tap = layer->getCanTap() && !hero.isDead() && (!hero.getStart() || hero.isOnRightColor());
    if (tap) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
