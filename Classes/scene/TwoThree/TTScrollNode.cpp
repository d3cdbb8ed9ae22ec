/*
 * Shifts the world by the hero's sideways drift from the middle, and by the same amount
 * vertically.
 */
#include "Classes/scene/TwoThree/TTScrollNode.h"

#include <cmath>

#include "Classes/scene/TwoThree/TTRoleSprite.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "engine/core/Director.h"

using namespace engine;

void TTScrollNode::adjustPosition() {
    TwoThreeGameLayerBase* layer = TwoThreeGameLayerBase::instance;
    if (!layer || !layer->getRoleSprite()) {
        return;
    }
    TTRoleSprite* hero = layer->getRoleSprite();
    float dx = director().visibleSize().width / 2 - hero->worldPosition().x;
    TTDirection direction = hero->getRoleDirection();
    bool up = direction == TTDirection::UpRight || direction == TTDirection::UpLeft;
    // Taking the height from x keeps the jump's arc from shaking the view: a hero 5 right of the
    // middle moves the world 5 left and 5 down.
    setPosition(position() + Vec2{dx, up ? -std::fabs(dx) : std::fabs(dx)});
}
