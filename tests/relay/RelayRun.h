// The whole application in the headless harness, entered into Relay the way the home grid
// enters it.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "tests/support/Harness.h"

class RGRoleSprite;

class RelayRun {
public:
    explicit RelayRun(int width = 1080, long seed = 1);

    RelayGameLayerBase* layer() const { return RelayGameLayerBase::instance; }
    RGRoleSprite* runner() const;
    int score() const;
    bool gameOver() const;
    /// Closes the card and waits until it has gone.
    void start();
    /// Holds a finger down for that many frames, then lifts it.
    void charge(int frames);

    harness::Harness game;
    GameApplication application;
};
