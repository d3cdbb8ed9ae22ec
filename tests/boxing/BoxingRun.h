// The whole application in the headless harness, entered into the boxing game from the home
// grid, with the sounds it plays written down.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/Boxing/BOBoxGroup.h"
#include "Classes/scene/Boxing/BOBoxSprite.h"
#include "Classes/scene/Boxing/BOBoxerSprite.h"
#include "Classes/scene/Boxing/BOTimeProgress.h"
#include "Classes/scene/Boxing/BoxingGameLayer.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class BoxingRun {
public:
    /// With `closeCard` the card's touch is given and the card has gone.
    explicit BoxingRun(int width = 1080, long seed = 1, bool closeCard = true);
    ~BoxingRun();

    BoxingGameLayer* layer() const { return BoxingGameLayer::instance; }
    BOBoxGroup* group() const { return layer()->getBoxGroup(); }
    BOBoxerSprite* boxer() const { return layer()->getBoxerSprite(); }
    BOTimeProgress* bar() const { return layer()->getTimeProgress(); }
    int score() const;
    bool gameOver() const;
    int width() const { return width_; }
    void closeCard();
    /// A touch on that half of the screen, and a frame for it to take effect.
    void punch(bool left);
    /// The side that no barrier blocks, now or after the punch.
    bool safeSide() const;
    /// How often that sound file has played so far.
    int played(const std::string& file) const;
    /// Runs frames until the game-over screen shows, `frames` at most.
    bool runUntilGameOver(int frames);

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;

private:
    int width_;
};
