/*
 * Enters a Ladder mode from the home screen and plays it with real taps, reading the newest
 * planned jump and the guided path before each frame to decide whether to tap and on which side.
 */
#include "tests/ladder/LadderRun.h"

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

// The height follows the width at 16 to 9: 1080 gives 1920.
LadderRun::LadderRun(GameType type, int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, type);
}

int LadderRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool LadderRun::inGame() const {
    return harness::sceneIs(SceneType::Game);
}

bool LadderRun::gameOver() const {
    return harness::sceneIs(SceneType::GameOver);
}

float LadderRun::width() const {
    return engine::director().visibleSize().width;
}

float LadderRun::height() const {
    return engine::director().visibleSize().height;
}

void LadderRun::followGuidedPath(int frames) {
    for (int frame = 0; frame < frames && inGame(); ++frame) {
        const LAPathData& next = cubes()->getGuidedPathData(newest().row + 1);
        bool left = next.direction == LADirection::Left;
        // The automatic mode jumps by itself, so a tap is needed to start or to turn. The manual
        // mode needs one per jump, given when the leader stands and nothing is pending.
        if (layer()->getAutoMode()) {
            if (!layer()->getGameStart() || LARoleSprite::s_direction != next.direction) {
                left ? tapLeft() : tapRight();
            }
        } else if (!leader()->getJumping() && layer()->getPendingJumps() == 0) {
            left ? tapLeft() : tapRight();
        }
        game.frames(1);
    }
}
