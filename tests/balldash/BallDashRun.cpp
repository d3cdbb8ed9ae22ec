/*
 * Launches the application in the harness, goes past loading and from the home scene into
 * BallDash, then answers the tests from the live layer and its nodes.
 */
#include "tests/balldash/BallDashRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

BallDashRun::BallDashRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::BallDash);
}

float BallDashRun::width() const {
    return engine::director().visibleSize().width;
}

float BallDashRun::height() const {
    return engine::director().visibleSize().height;
}

int BallDashRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool BallDashRun::gameOver() const {
    return harness::sceneIs(SceneType::GameOver);
}

// The hero's position is relative to the scrolling world, so converting it takes the camera's
// movement into account.
float BallDashRun::heroScreenY() const {
    return world()->convertToWorld(hero()->position()).y;
}

// At a width of 1080 the group goes to x = 21600.
void BallDashRun::clearTheWay() {
    group()->setPositionX(20 * width());
}
