/*
 * Hands the running layer's hero to follow() on each update, or null when there is no layer.
 */
#include "Classes/scene/FlyUp/FUScrollNode.h"

#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"

void FUScrollNode::update(float) {
    FlyUpGameLayerBase* layer = FlyUpGameLayerBase::instance;
    follow(layer ? layer->getLeadSprite() : nullptr);
}
