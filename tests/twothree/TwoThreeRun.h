// The whole application in the headless harness, entered into the TwoThree game the way the
// home grid enters it, with functions that read the staircase and steer the hero.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/TwoThree/TTCubeGroup.h"
#include "Classes/scene/TwoThree/TTCubeSprite.h"
#include "Classes/scene/TwoThree/TTRoleSprite.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "tests/support/Harness.h"

class TwoThreeRun {
public:
    /// The window is width x height pixels; the canvas is always 1920 units high.
    explicit TwoThreeRun(int width = 1080, long seed = 1, int height = 1920);

    TwoThreeGameLayerBase* layer() const { return TwoThreeGameLayerBase::instance; }
    TTCubeGroup* cubes() const { return layer()->getCubeGroup(); }
    TTRoleSprite* hero() const { return layer()->getRoleSprite(); }
    TTCubeType typeAt(int index) const { return cubes()->getCubeType(index); }
    int score() const;
    bool inGame() const;
    bool gameOver() const;

    void tap() { game.tap(540, 960); }
    /// Runs frames until the hero stands on a new cube (or dies); answers the frames run.
    int untilLanding(int limit = 240);
    /// Runs frames until the running first jump has passed that many cubes; answers the frames.
    int untilStepsDone(int steps);
    /// Lands on `index` from the current first jump, tapping at the right moment.
    void landOn(int index);

    harness::Harness game;
    GameApplication application;
};
