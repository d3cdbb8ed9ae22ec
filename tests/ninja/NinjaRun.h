// The whole application in the headless harness, entered into the colour game from the home
// grid, with the sounds it plays written down.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/Ninja/NIEnemy.h"
#include "Classes/scene/Ninja/NIRole.h"
#include "Classes/scene/Ninja/NIStick.h"
#include "Classes/scene/Ninja/NIStickGroup.h"
#include "Classes/scene/Ninja/NinjaGameLayer.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class NinjaRun {
public:
    /// With `closeCard` the card's touch is given and the card has gone.
    explicit NinjaRun(int width = 1080, long seed = 1, bool closeCard = true);
    ~NinjaRun();

    NinjaGameLayer* layer() const { return NinjaGameLayer::instance; }
    NIRole* hero() const { return layer()->getRole(); }
    NIStick* stick(int index) const;
    int score() const;
    bool gameOver() const;
    void closeCard();
    /// A touch, and a frame for it to take effect.
    void tap();
    int played(const std::string& file) const;

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};
