/*
 * Lowers the world by the hero's overshoot: at 1030 it drops by 30.
 */
#include "Classes/scene/Climb/ClimbScrollNode.h"

void ClimbScrollNode::follow(const engine::Node* hero) {
    if (!hero) {
        return;
    }
    const float above = hero->worldPosition().y - kHeroTop;
    if (above > 0) {
        setPositionY(positionY() - above);
    }
}
