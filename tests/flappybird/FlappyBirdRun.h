// The whole application in the headless harness, entered into the pipe game the way the
// home grid enters it, with an audio backend that remembers the effects.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/FlappyBird/FBObstacle.h"
#include "Classes/scene/FlappyBird/FBObstacleGroup.h"
#include "Classes/scene/FlappyBird/FBPlayerSprite.h"
#include "Classes/scene/FlappyBird/FlappyBirdGameLayer.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class FlappyBirdRun {
public:
    explicit FlappyBirdRun(int width = 1080, long seed = 1);
    ~FlappyBirdRun();

    FlappyBirdGameLayer* layer() const { return FlappyBirdGameLayer::instance; }
    FBPlayerSprite* hero() const { return layer()->getPlayerSprite(); }
    FBObstacleGroup* row() const { return layer()->getObstacleGroup(); }
    int score() const;
    bool gameOver() const;
    int effectCount(const std::string& file) const;
    void tap() { game.tap(540, 1000); }
    /// Runs frames until the hero is dead or `frames` have passed; the frames run.
    int runUntilDead(int frames);
    /// Frames from now until the game-over screen, at most `frames`.
    int framesUntilGameOver(int frames);

    AudioRecorder audio;
    harness::Harness game;
    GameApplication application;
};
