/*
 * Hands the current layer's hero to the inherited follow on each update, or null while no layer
 * exists.
 */
#include "Classes/scene/SwingMan/SMScrollNode.h"

#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"

void SMScrollNode::update(float) {
    SwingManGameLayerBase* layer = SwingManGameLayerBase::instance;
    follow(layer ? layer->getLeadSprite() : nullptr);
}
