// The whole application in the headless harness, entered into the Circle game the way the
// home grid enters it, with the moves that its tests need.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/Circle/CIJumpSprite.h"
#include "Classes/scene/Circle/CIPowerNode.h"
#include "Classes/scene/Circle/CircleGameLayer.h"
#include "tests/support/Harness.h"

class CircleRun {
public:
    explicit CircleRun(int width = 1080, long seed = 1);

    CircleGameLayer* layer() const { return CircleGameLayer::instance; }
    CIJumpSprite* hero() const { return layer()->getJumpSprite(); }
    CIPowerNode* power() const { return CIPowerNode::instance; }
    int score() const;
    bool gameOver() const;
    /// Closes the card and waits until it has gone.
    void start();
    /// Holds a finger for `frames` frames, which charges sqrt(frames / 90), and lets go.
    void charge(int frames);
    /// Puts a single hoop of this size at this world centre in place of the game's.
    void replaceHoop(engine::Vec2 centre, float size);
    /// Runs frames until the hero may charge again, dies, or `frames` have passed.
    void runUntilReady(int frames);

    harness::Harness game;
    GameApplication application;
};
