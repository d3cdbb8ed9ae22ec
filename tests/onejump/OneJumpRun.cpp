/*
 * Launches the application in the harness, enters the two-lane round from the home screen and, if
 * asked, taps the card away, so that a test can then tap lanes and read the score or the current
 * scene.
 */
#include "tests/onejump/OneJumpRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

// The header declares game before application, so the harness is built first and destroyed last.
OneJumpRun::OneJumpRun(int width, long seed, bool touchCard)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::OneJump);
    if (touchCard) {
        tap();
        game.seconds(0.3f);
    }
}

void OneJumpRun::tapLane(int lane) {
    engine::Rect rect = layer()->getLane(lane)->getTouchRect();
    game.tap(rect.midX(), rect.midY());
}

int OneJumpRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool OneJumpRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}
