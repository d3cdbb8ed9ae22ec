// The whole application in the headless harness, entered into a Ladder mode the way the home
// grid enters it, with helpers that read the staircase and the heroes.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "tests/support/Harness.h"

class LadderRun {
public:
    explicit LadderRun(GameType type, int width = 1080, long seed = 1);

    LadderGameLayerBase* layer() const { return LadderGameLayerBase::instance; }
    LACubeGroup* cubes() const { return layer()->getCubeGroup(); }
    LARoleSprite* leader() const { return layer()->getRoleSprite(0); }
    const LAPathData& newest() const { return LARoleSprite::s_vPathDatas.back(); }
    int score() const;
    bool inGame() const;
    bool gameOver() const;

    void tapLeft() { game.tap(width() / 4, height() / 2); }
    void tapRight() { game.tap(width() * 3 / 4, height() / 2); }
    /// Plays along the guided path for that many frames, or until the game ends.
    void followGuidedPath(int frames);
    float width() const;
    float height() const;

    harness::Harness game;
    GameApplication application;
};
