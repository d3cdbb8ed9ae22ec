// The whole application in the headless harness, entered into the numbered ring from the home
// grid, with the sounds it plays written down.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/ColorNinja02/CN2GuankiaManager.h"
#include "Classes/scene/ColorNinja02/CN2NumberCircle.h"
#include "Classes/scene/ColorNinja02/CN2RoleSprite.h"
#include "Classes/scene/ColorNinja02/CN2TargetNumber.h"
#include "Classes/scene/ColorNinja02/ColorNinja2GameLayer.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class CN2Run {
public:
    /// With `closeCard` the card's touch is given and the card has gone.
    explicit CN2Run(int width = 1080, long seed = 1, bool closeCard = true);
    ~CN2Run();

    ColorNinja2GameLayer* layer() const { return ColorNinja2GameLayer::instance; }
    CN2RoleSprite* hero() const { return layer()->getRoleSprite(); }
    CN2NumberCircle* ring() const { return layer()->getNumberCircle(); }
    int score() const;
    bool gameOver() const;
    void closeCard();
    /// A touch anywhere, and a frame for it to take effect.
    void tap();
    /// Runs frames until the hero is inside its target's sector; false if it dies first.
    bool runIntoTarget(int frames = 600);
    int played(const std::string& file) const;

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};
