// The FlyUp game: the hero climbs a vertical world tap by tap, each tap a throw upward after
// which it falls, through a column of obstacles whose pipes leave a gap in the middle. Every
// obstacle passed scores; touching one, or falling out of the bottom, ends the round. The
// camera follows the hero up and never comes down.
#pragma once

#include "Classes/scene/Climb/ClimbGameLayer.h"

class FUScrollNode;
class FULeadSprite;
class FUObstacleGroup;

class FlyUpGameLayerBase
    : public ClimbGameLayer<FlyUpGameLayerBase, FUScrollNode, FULeadSprite, FUObstacleGroup> {
public:
    ~FlyUpGameLayerBase() override;

    /// A tap throws the hero up, facing the touched side.
    bool eventTouchBegan(engine::Touch& touch) override;
};

extern template class ClimbGameLayer<FlyUpGameLayerBase, FUScrollNode, FULeadSprite, FUObstacleGroup>;
