// The FlyUp column: five obstacles 1800 apart, from height 1600 up, dealt by the manager.
// Each one passed scores; the lowest one leaves once it is half a window below the screen,
// and a new one goes on top.
#pragma once

#include "Classes/scene/Climb/ClimbObstacleGroup.h"

class FUObstacleNode;
class FlyUpGameLayerBase;

class FUObstacleGroup : public ClimbObstacleGroup<FUObstacleGroup, FUObstacleNode> {
public:
    using Layer = FlyUpGameLayerBase;

    void addNewObstacle();

    static constexpr float kFirstY = 1600;
};

extern template class ClimbObstacleGroup<FUObstacleGroup, FUObstacleNode>;
