/*
 * Holds one figure in its pin pose and tests its box in world coordinates against another
 * figure's.
 */
#include "Classes/scene/AA2/AA2HoopNode.h"

#include "Classes/scene/AA2/AA2RoleSprite.h"

using namespace engine;

bool AA2HoopNode::init() {
    hand_ = AA2RoleSprite::create();
    hand_->runHand();
    // The pin's top end sits on the node's origin, so turning the node swings the pin about that
    // end.
    hand_->setAnchor({0.5f, 1.0f});
    hand_->setPosition(0, 0);
    addChild(hand_);
    return true;
}

bool AA2HoopNode::isCrashed(AA2RoleSprite* head) const {
    Rect stuck = hand_->getWorldBoundBox(true);
    stuck.origin.x -= stuck.size.width / 2;
    return head->getWorldBoundBox(true).intersects(stuck);
}
