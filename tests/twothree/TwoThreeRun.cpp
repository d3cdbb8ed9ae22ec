/*
 * Starts the application, enters the game through the home scene and then drives it frame by
 * frame. The waiting functions run single frames and watch the hero, and landOn builds on them to
 * time its tap.
 */
#include "tests/twothree/TwoThreeRun.h"

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

namespace {

constexpr int kSettleFrames = 10;  // the game scene takes its first touch after these

}  // namespace

TwoThreeRun::TwoThreeRun(int width, long seed, int height)
    : game(harness::gameOptions(width, seed, height)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::TwoThree);
    game.frames(kSettleFrames);
}

int TwoThreeRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool TwoThreeRun::inGame() const {
    return harness::sceneIs(SceneType::Game);
}

bool TwoThreeRun::gameOver() const {
    return harness::sceneIs(SceneType::GameOver);
}

int TwoThreeRun::untilLanding(int limit) {
    int start = hero()->getCubeIndex();
    for (int frame = 1; frame <= limit; ++frame) {
        game.frames(1);
        if (hero()->getCubeIndex() != start || hero()->getDead()) {
            return frame;
        }
    }
    // The limit is also the answer when nothing was reached, so callers must check where the hero
    // is.
    return limit;
}

int TwoThreeRun::untilStepsDone(int steps) {
    int frame = 0;
    for (; frame < 240 && hero()->getStepsDone() < steps; ++frame) {
        game.frames(1);
    }
    return frame;
}

void TwoThreeRun::landOn(int index) {
    int ahead = index - hero()->getCubeIndex();
    // A tap ends the jump on the next cube, so it has to come one cube early: for two cubes ahead
    // it waits until one has been passed. For a full jump no tap is made.
    if (ahead < hero()->getSteps()) {
        untilStepsDone(ahead - 1);
        game.down(540, 960);
        game.frames(1);
        game.up(540, 960);
    }
    untilLanding();
}
