// The whole application in the headless harness, entered into FlyUp the way the home grid
// enters it, in a 16:9 window, with an audio backend that remembers the effects.
#pragma once

#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FUObstacleGroup.h"
#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/FlyUp/FUScrollNode.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "tests/climb/ClimbRun.h"

class FlyUpRun : public ClimbRun<FlyUpGameLayerBase> {
public:
    explicit FlyUpRun(int width = 1080, long seed = 1)
        : ClimbRun(GameType::FlyUp, width, width * 16 / 9, seed) {}

    bool started() const { return hero()->getStarted(); }
};
