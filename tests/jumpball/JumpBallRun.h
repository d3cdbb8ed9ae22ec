// The whole application in the headless harness, entered into the cloud-climbing game the
// way the home grid enters it, with an audio backend that remembers the effects.
#pragma once

#include <string>

#include "Classes/GameApplication.h"
#include "Classes/scene/JumpBall/JBBallGroup.h"
#include "Classes/scene/JumpBall/JBBallSprite.h"
#include "Classes/scene/JumpBall/JBJumpSprite.h"
#include "Classes/scene/JumpBall/JumpBallGameLayer.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

class JumpBallRun {
public:
    explicit JumpBallRun(int width = 1080, long seed = 1);
    ~JumpBallRun();

    JumpBallGameLayer* layer() const { return JumpBallGameLayer::instance; }
    JBJumpSprite* hero() const { return layer()->getJumpSprite(); }
    JBBallSprite* ball(int index) const;
    int score() const;
    bool gameOver() const;
    int effectCount(const std::string& file) const;
    /// Touches the card away; the clouds start their recycling.
    void passCard();
    /// A touch at that x, halfway up the screen.
    void touchAt(float x);
    /// Puts a cloud where the hero's body is, in the world's coordinates.
    void putUnderHero(JBBallSprite* ball) const;
    /// Puts a cloud far to the side, clear of the hero.
    void putAside(JBBallSprite* ball) const;

    AudioRecorder audio;
    harness::Harness game;
    GameApplication application;
};
