// The whole application in the headless harness, entered into OnRush the way the home grid
// enters it, with helpers that reach the runner, the floor and the obstacles.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/OnRush/ORGroundGroup.h"
#include "Classes/scene/OnRush/ORObstacleGroup.h"
#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "tests/support/Harness.h"

class OnRushRun {
public:
    explicit OnRushRun(int width = 1080, long seed = 1);

    OnRushGameLayerBase* layer() const { return OnRushGameLayerBase::instance; }
    ORRoleSprite* runner() const { return layer()->getRoleSprite(); }
    ORObstacleGroup* obstacles() const { return layer()->getObstacleGroup(); }
    ORObstacleSprite* obstacle(int i) const;
    int score() const;
    bool inGame() const;
    bool gameOver() const;
    /// Frames until the round has ended, at most `limit`; -1 if it has not.
    int framesUntilGameOver(int limit);

    /// A tap in the middle of the window: the first one also dismisses the card.
    void tap();
    /// Places a new obstacle of that kind on ground tile `tile`, as the group does.
    ORObstacleSprite* place(ORObstacleType type, int tile);

    harness::Harness game;
    GameApplication application;
};
