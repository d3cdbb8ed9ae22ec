// The whole application in the headless harness, entered into the sliding two-lane runner
// from the home grid, its card touched, so that both runners run.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/NerverDie02/ND2GameBase.h"
#include "Classes/scene/NerverDie02/ND2Runner.h"
#include "Classes/scene/NerverDie02/ND2StickNode.h"
#include "Classes/scene/NerverDie02/NerverDie02GameLayer.h"
#include "tests/support/Harness.h"

class NerverDie02Run {
public:
    explicit NerverDie02Run(int width = 1080, long seed = 1, bool touchCard = true);

    NerverDie02GameLayer* layer() const { return NerverDie02GameLayer::instance; }
    ND2GameBase* lane(int index) const { return layer()->getND2Lane(index); }
    ND2Runner* runner(int index) const { return lane(index)->getSlider(); }
    ND2StickNode* box(int laneIndex, int k) const;
    int score() const;
    bool gameOver() const;
    /// A tap at a fraction of a lane's height from its bottom: 0 upper lane, 1 lower.
    void tapLane(int index, float fraction);

    harness::Harness game;
    GameApplication application;
};
