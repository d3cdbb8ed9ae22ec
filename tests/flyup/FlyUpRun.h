// The whole application in the headless harness, entered into FlyUp the way the home grid
// enters it, with an audio backend that remembers the effects.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FUObstacleGroup.h"
#include "Classes/scene/FlyUp/FUObstacleNode.h"
#include "Classes/scene/FlyUp/FUScrollNode.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class FlyUpRun {
public:
    explicit FlyUpRun(int width = 1080, long seed = 1);
    ~FlyUpRun();

    FlyUpGameLayerBase* layer() const { return FlyUpGameLayerBase::instance; }
    FULeadSprite* hero() const { return layer()->getLeadSprite(); }
    FUObstacleGroup* column() const { return layer()->getObstacleGroup(); }
    FUObstacleNode* obstacle(size_t i) const { return column()->getObstacle(i); }
    int score() const;
    bool gameOver() const;
    int effectCount(const std::string& file) const;
    /// The card's tap on the left or the right half.
    void tap(bool left);
    /// Runs frames until the hero dies or `frames` have passed; true if it died.
    bool runUntilDead(int frames);
    float width() const;
    float height() const;

    AudioRecorder audio;
    harness::Harness game;
    GameApplication application;
};
