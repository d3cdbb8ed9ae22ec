// The SwingMan column: five obstacles 1800 apart, from height 1800 up, the first of them
// always the pendulums and the others dealt by the manager. Each one passed scores; the
// lowest one leaves once it is half a window below the screen, and a new one goes on top.
#pragma once

#include "Classes/scene/Climb/ClimbObstacleGroup.h"

class SMObstacleNode;
class SwingManGameLayerBase;

class SMObstacleGroup : public ClimbObstacleGroup<SMObstacleGroup, SMObstacleNode> {
public:
    using Layer = SwingManGameLayerBase;

    void addNewObstacle();
};

extern template class ClimbObstacleGroup<SMObstacleGroup, SMObstacleNode>;
