// The whole application in the headless harness, entered into SwingMan the way the home grid
// enters it, in a window 1920 high, with an audio backend that remembers the effects.
#pragma once

#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SMObstacleGroup.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMScrollNode.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "tests/climb/ClimbRun.h"

class SwingManRun : public ClimbRun<SwingManGameLayerBase> {
public:
    explicit SwingManRun(int width = 1080, long seed = 1) : ClimbRun(GameType::SwingMan, width, 1920, seed) {}

    bool started() const { return hero()->getStartJump(); }
};
