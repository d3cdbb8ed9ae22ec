// The SwingMan game: the hero rises steadily through a column of obstacles while flying from
// side to side, each tap reversing its flight; pendulums hang from the pipes around each gap.
// Every obstacle passed scores; an edge of the window, a pipe or a pendulum ends the round.
// The camera follows the hero up.
#pragma once

#include "Classes/scene/Climb/ClimbGameLayer.h"

class SMScrollNode;
class SMLeadSprite;
class SMObstacleGroup;

class SwingManGameLayerBase
    : public ClimbGameLayer<SwingManGameLayerBase, SMScrollNode, SMLeadSprite, SMObstacleGroup> {
public:
    ~SwingManGameLayerBase() override;

    /// The first tap sends the hero towards the touched side; every later one reverses it.
    bool eventTouchBegan(engine::Touch& touch) override;
};

extern template class ClimbGameLayer<SwingManGameLayerBase, SMScrollNode, SMLeadSprite, SMObstacleGroup>;
