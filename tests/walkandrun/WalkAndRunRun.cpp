/*
 * Building the object brings the application into a WalkAndRun round; the other methods start the
 * walk and report the score and the end.
 */
#include "tests/walkandrun/WalkAndRunRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

WalkAndRunRun::WalkAndRunRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::WalkAndRun);
}

int WalkAndRunRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool WalkAndRunRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void WalkAndRunRun::start() {
    game.tap(540, 900);
    // Waits 0.05 s beyond the card's leave time, so the card has gone before the caller's next
    // step.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}
