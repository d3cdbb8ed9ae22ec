/*
 * Moves the world sideways by the runner's drift: drawn at 187, it shifts 7 left.
 */
#include "Classes/scene/Relay/RGSceneNode.h"

#include "Classes/scene/Relay/RGRoleSprite.h"

void RGSceneNode::adjustScenePosition(engine::Node* runner) {
    const float x = runner->parent()->convertToWorld(runner->position()).x;
    setPositionX(positionX() + RGRoleSprite::kScreenX - x);
}
