#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"

#include "Classes/scene/Climb/ClimbGameLayerImpl.h"
#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FUObstacleGroup.h"
#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/FlyUp/FUScrollNode.h"
#include "engine/core/Director.h"

template class ClimbGameLayer<FlyUpGameLayerBase, FUScrollNode, FULeadSprite, FUObstacleGroup>;

FlyUpGameLayerBase::~FlyUpGameLayerBase() {
    if (instance == this) {
        instance = nullptr;
    }
}

// No check of the start: on a replay the hero hangs where it began until the first tap.
bool FlyUpGameLayerBase::eventTouchBegan(engine::Touch& touch) {
    if (getLeadSprite()->getDead()) {
        return false;
    }
    getLeadSprite()->jump(touch.location.x < engine::director().visibleSize().width / 2);
    return true;
}
