/*
 * Shifts the whole world by the distance between the hero's height on screen and the hold line.
 */
#include "Classes/scene/Dorvin5/BallDash/BDScrollView.h"

#include "Classes/scene/Dorvin5/BallDash/BDRoleSprite.h"
#include "Classes/scene/Dorvin5/BallDash/BallDashGameLayer.h"
#include "engine/core/Director.h"

void BDScrollView::updateCheck(float) {
    const float hold = 2 * engine::director().visibleSize().height / 5;
    const BDRoleSprite* hero = BallDashGameLayer::instance->getRoleSprite();
    if (hero->positionY() <= hold) {
        return;
    }
    const float onScreen = convertToWorld(hero->position()).y;
    if (onScreen != hold) {
        // A hero seen 50 units above the line moves the world down by 50.
        setPositionY(positionY() - (onScreen - hold));
    }
}
