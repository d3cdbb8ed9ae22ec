/*
 * Scrolls the world left at 700 units a second, stopping earlier actions first so that a repeated
 * call does not double the speed.
 */
#include "Classes/scene/Thief/THScrollNode.h"

#include "Classes/scene/Thief/THJumpDataManager.h"
#include "engine/actions/Actions.h"

void THScrollNode::startRun() {
    stopAllActions();
    run(engine::repeatForever(engine::moveBy(1, {-THJumpDataManager::kWorldSpeed, 0})));
}
