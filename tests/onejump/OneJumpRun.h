// The whole application in the headless harness, entered into the two-lane runner from the
// home grid, its card touched, so that both runners run.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/OneJump/OJGameBase.h"
#include "Classes/scene/OneJump/OJRunner.h"
#include "Classes/scene/OneJump/OJStickNodeLine.h"
#include "Classes/scene/OneJump/OneJumpGameLayer.h"
#include "tests/support/Harness.h"

class OneJumpRun {
public:
    explicit OneJumpRun(int width = 1080, long seed = 1, bool touchCard = true);

    OneJumpGameLayer* layer() const { return OneJumpGameLayer::instance; }
    OJRunner* runner(int lane) const { return layer()->getLane(lane)->getRunner(); }
    int score() const;
    bool gameOver() const;
    void tap() { game.tap(540, 1200); }
    /// A tap in the middle of a lane: 0 upper, 1 lower.
    void tapLane(int lane);

    harness::Harness game;
    GameApplication application;
};
