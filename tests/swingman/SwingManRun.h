// The whole application in the headless harness, entered into SwingMan the way the home grid
// enters it, with an audio backend that remembers the effects.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SMObstacleGroup.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMScrollNode.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class SwingManRun {
public:
    explicit SwingManRun(int width = 1080, long seed = 1);
    ~SwingManRun();

    SwingManGameLayerBase* layer() const { return SwingManGameLayerBase::instance; }
    SMLeadSprite* hero() const { return layer()->getLeadSprite(); }
    SMObstacleGroup* column() const { return layer()->getObstacleGroup(); }
    SMObstacleNode* obstacle(size_t i) const { return column()->getObstacle(i); }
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
