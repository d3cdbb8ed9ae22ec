// The whole application in the headless harness, entered into the flying game the way the
// home grid enters it, with an audio backend that remembers the effects.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/Flappy/FLHoopGroup.h"
#include "Classes/scene/Flappy/FLHoopSprite.h"
#include "Classes/scene/Flappy/FLRoleSprite.h"
#include "Classes/scene/Flappy/FLThornList.h"
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class FlappyRun {
public:
    explicit FlappyRun(int width = 1080, long seed = 1);
    ~FlappyRun();

    FlappyGameLayerBase* layer() const { return FlappyGameLayerBase::instance; }
    FLRoleSprite* hero() const { return layer()->getRoleSprite(); }
    FLHoopSprite* firstHoop() const { return layer()->getHoopGroup()->getLiveHoops().front().get(); }
    int score() const;
    bool inGame() const;
    bool gameOver() const;
    int effectCount(const std::string& file) const;
    /// The game started as a tap on the card starts it, the hero still where it began.
    void startStill();
    /// A new round of the game, as the game-over screen's replay starts it.
    void replay();
    float width() const;
    float height() const;

    AudioRecorder audio;
    harness::Harness game;
    GameApplication application;
};
