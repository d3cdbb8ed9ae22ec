/*
 * Chooses the next obstacle for the column and leaves its placing to the shared base.
 */
#include "Classes/scene/SwingMan/SMObstacleGroup.h"

#include "Classes/scene/Climb/ClimbObstacleGroupImpl.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMObstacleNodeManager.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"

template class ClimbObstacleGroup<SMObstacleGroup, SMObstacleNode>;

// The first obstacle is always the pendulums; the dealt ones follow.
void SMObstacleGroup::addNewObstacle() {
    const int counter = getCounter();
    // The manager counts only dealt obstacles: the column's second, at counter 1, asks it for
    // number 0.
    placeNext(counter == 0 ? SMObstacleNode::create(SMObstacleType::Zhongbai)
                           : SMObstacleNodeManager::getInstance()->createRand(counter - 1),
              kSpacing);
}
