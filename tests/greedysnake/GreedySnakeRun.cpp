/*
 * Launches the application in the harness, enters GreedySnake from the home screen, and gives
 * tests ways to read the queue and to steer it. The static path GSSnake::s_vSteps links the two:
 * figures hold indices into it, and a move is noticed by its growth.
 */
#include "tests/greedysnake/GreedySnakeRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

GreedySnakeRun::GreedySnakeRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::GreedySnake);
}

GSSnake* GreedySnakeRun::figure(size_t i) const {
    return static_cast<GSSnake*>(layer()->getSnakeHolder()->children()[i]);
}

// A figure knows its place on the path, not its cell, so the cell is looked up through the step
// index.
GSPos GreedySnakeRun::cellOf(size_t i) const {
    return GSSnake::s_vSteps[size_t(figure(i)->getStepIndex())].pos();
}

int GreedySnakeRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool GreedySnakeRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void GreedySnakeRun::start() {
    tapCard();
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

// Gives up silently after 60 moves, so a caller that depends on the cell has to check it
// afterwards.
void GreedySnakeRun::walkTo(GSPos cell) {
    for (int i = 0; i < 60 && !(cellOf(0) == cell); ++i) {
        nextMove();
    }
}

void GreedySnakeRun::swipe(Direction direction, bool frames) {
    const float x = 540, y = 900;
    float dx = 0, dy = 0;
    switch (direction) {
        case Direction::Down:
            dy = -100;
            break;
        case Direction::Up:
            dy = 100;
            break;
        case Direction::Left:
            dx = -100;
            break;
        case Direction::Right:
            dx = 100;
            break;
    }
    // With no frames in between, the whole swipe falls within one frame, which lets a test fit
    // several swipes into one move.
    const int wait = frames ? 1 : 0;
    game.down(x, y);
    game.frames(wait);
    game.move(x + dx, y + dy);
    game.frames(wait);
    game.up(x + dx, y + dy);
    game.frames(wait);
}

void GreedySnakeRun::nextMove() {
    const size_t steps = GSSnake::s_vSteps.size();
    // The limit of 60 frames keeps a test from hanging once the queue has stopped walking.
    for (int i = 0; i < 60 && GSSnake::s_vSteps.size() == steps; ++i) {
        game.frames(1);
    }
}
