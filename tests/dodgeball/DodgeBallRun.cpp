/*
 * Boots the application into DodgeBall; start() must then close the card before balls come.
 */
#include "tests/dodgeball/DodgeBallRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

// The height follows the width at 16:9; multiplying before the integer division keeps the ratio,
// so 1080 gives 17280 / 9 = 1920.
DodgeBallRun::DodgeBallRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::DodgeBall);
}

int DodgeBallRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool DodgeBallRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void DodgeBallRun::start() {
    tap();
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}
