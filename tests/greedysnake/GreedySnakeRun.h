// The whole application in the headless harness, entered into GreedySnake the way the home
// grid enters it, with swipes in the four directions.
#pragma once

#include "Classes/GameApplication.h"
#include "Classes/scene/GreedySnake/GSFood.h"
#include "Classes/scene/GreedySnake/GSSnake.h"
#include "Classes/scene/GreedySnake/GreedySnakeGameLayer.h"
#include "tests/support/Harness.h"

class GreedySnakeRun {
public:
    explicit GreedySnakeRun(int width = 1080, long seed = 1);

    GreedySnakeGameLayer* layer() const { return GreedySnakeGameLayer::instance; }
    GSSnake* head() const { return layer()->getHead(); }
    GSSnake* figure(size_t i) const;
    size_t figures() const { return layer()->getSnakeHolder()->children().size(); }
    /// The cell of a figure's step.
    GSPos cellOf(size_t i) const;
    int score() const;
    bool gameOver() const;
    /// Touches the card, which starts the queue walking left as it slides away.
    void tapCard() { game.tap(540, 900); }
    /// Touches the card and waits until it has gone and swipes reach the game.
    void start();
    /// Walks on until the head's step is on that cell.
    void walkTo(GSPos cell);
    /// Down, a move of 100 units that way, up; a frame after each unless `frames` is false.
    void swipe(Direction direction, bool frames = true);
    /// Runs frames until the head's next move begins.
    void nextMove();

    harness::Harness game;
    GameApplication application;
};
