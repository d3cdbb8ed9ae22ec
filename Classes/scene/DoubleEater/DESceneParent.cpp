/*
 * Compares the watched hero's world height with a fixed line and corrects either the scroll speed,
 * a little per call, or the whole position at once.
 */
#include "Classes/scene/DoubleEater/DESceneParent.h"

#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "engine/core/Director.h"

void DESceneParent::startScroll() {
    startScroll({0, kScrollSpeed});
}

float DESceneParent::standLine() const {
    return engine::director().visibleSize().height - kStandBelowTop;
}

float DESceneParent::playerWorldY() const {
    return player_->getWorldPosition().y;
}

void DESceneParent::adjustScrollSpeed() {
    if (!player_) {
        return;
    }
    const float gap = playerWorldY() - standLine();
    const float t = engine::director().timeScale();
    // At time scale 1.5 the factor is 0.925 for a hero 30 or more above the line and 1.075 for one
    // as far below it.
    if (gap >= kTolerance) {
        speedUp(1 - kTrim * t);
    } else if (-gap >= kTolerance) {
        slowDown(1 + kTrim * t);
    }
}

void DESceneParent::adjustToStandPoint() {
    if (player_) {
        setPositionY(positionY() + standLine() - playerWorldY());
    }
}
