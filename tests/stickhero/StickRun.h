// The whole application in the headless harness, entered into the stick game the way the home
// grid enters it and past its instruction card, with helpers that read the platforms.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/StickHero/SHPowerNode.h"
#include "Classes/scene/StickHero/SHStickNode.h"
#include "Classes/scene/StickHero/StickHeroGameLayer.h"
#include "Classes/scene/StickHero/StickHeroSprite.h"
#include "tests/support/Harness.h"

class StickRun {
public:
    explicit StickRun(int width = 1080, long seed = 1);

    StickHeroGameLayer* layer() const { return StickHeroGameLayer::instance; }
    SHStickNode* stick(int fromEnd) const;  // 0 the newest platform, 1 the hero's
    int score() const;
    bool inGame() const;
    bool gameOver() const;
    /// Releases a stick of that length at once, as the input node does, and lets the round
    /// run until the hero can hold again or the round has ended.
    void release(float length);
    /// A stick whose tip stops at the centre of the next platform's dot.
    float perfectLength() const;

    harness::Harness game;
    GameApplication application;
};
