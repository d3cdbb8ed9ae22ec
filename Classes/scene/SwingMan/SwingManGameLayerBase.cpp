/*
 * Turns taps into flight directions for a living hero: jump takes true for left, so the first tap
 * passes whether it fell in the window's left half, and later ones pass the opposite of getLeft.
 */
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"

#include "Classes/scene/Climb/ClimbGameLayerImpl.h"
#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SMObstacleGroup.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMScrollNode.h"
#include "engine/core/Director.h"

template class ClimbGameLayer<SwingManGameLayerBase, SMScrollNode, SMLeadSprite, SMObstacleGroup>;

SwingManGameLayerBase::~SwingManGameLayerBase() {
    // A newer layer may already have taken instance, and its pointer must survive this one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

bool SwingManGameLayerBase::eventTouchBegan(engine::Touch& touch) {
    SMLeadSprite& hero = *getLeadSprite();
    if (hero.getDead()) {
        return false;
    }
    if (hero.getStartJump()) {
        hero.jump(!hero.getLeft());
    } else {
        hero.jump(touch.location.x < engine::director().visibleSize().width / 2);
    }
    return true;
}
