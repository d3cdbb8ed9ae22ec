/*
 * Shifts the container by the gap between the runner's screen x and 150: at 400 it moves 250 left,
 * which closes the gap at once.
 */
#include "Classes/scene/OnRush/ORSceneNode.h"

#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"

void ORSceneNode::update(float) {
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    ORRoleSprite* runner = layer ? layer->getRoleSprite() : nullptr;
    if (!runner || !runner->parent()) {
        return;
    }
    float screenX = runner->parent()->convertToWorld(runner->position()).x;
    setPositionX(positionX() + kRunnerScreenX - screenX);
}
