/*
 * Gets the obstacle that the column's counter calls for from the manager and hands it to the base
 * template, whose code is instantiated here.
 */
#include "Classes/scene/FlyUp/FUObstacleGroup.h"

#include "Classes/scene/Climb/ClimbObstacleGroupImpl.h"
#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/FlyUp/FUObstacleNodeManager.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"

template class ClimbObstacleGroup<FUObstacleGroup, FUObstacleNode>;

void FUObstacleGroup::addNewObstacle() {
    placeNext(FUObstacleNodeManager::getInstance()->createRand(getCounter()), kFirstY);
}
