// The whole application in the headless harness, entered into the jumping game the way the
// home grid enters it, its card touched, so that the first pair is on its way.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/JumpingFool/JFJumper.h"
#include "Classes/scene/JumpingFool/JFPowerNode.h"
#include "Classes/scene/JumpingFool/JFStickNode.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "tests/support/Harness.h"

class JumpRun {
public:
    explicit JumpRun(int width = 1080, long seed = 1, bool touchCard = true);

    JumpingFoolGameLayer* layer() const { return JumpingFoolGameLayer::instance; }
    JFJumper* hero() const { return layer()->getJumper(); }
    JFStickNode* newestPair() const;
    int score() const;
    bool inGame() const;
    bool gameOver() const;
    void tap() { game.tap(540, 900); }

    harness::Harness game;
    GameApplication application;
};
