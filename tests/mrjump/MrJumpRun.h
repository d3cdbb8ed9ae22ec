// The whole application in the headless harness, entered into MrJump the way the home grid
// enters it, with helpers that reach the runner and the obstacles.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/MrJump/MJObstacleGroup.h"
#include "Classes/scene/MrJump/MJObstacleKinds.h"
#include "Classes/scene/MrJump/MJPlayerSprite.h"
#include "Classes/scene/MrJump/MrJumpGameLayer.h"
#include "tests/support/Harness.h"

class MrJumpRun {
public:
    explicit MrJumpRun(int width = 1080, long seed = 1);

    MrJumpGameLayer* layer() const { return MrJumpGameLayer::instance; }
    MJPlayerSprite* runner() const { return layer()->getPlayerSprite(); }
    MJObstacleGroup* obstacles() const { return layer()->getObstacleGroup(); }
    MJObstableNode* obstacle(int i) const;
    int score() const;
    bool gameOver() const;
    /// Feet above the ground line.
    float height() const;

    void tap();

    harness::Harness game;
    GameApplication application;
};
