/*
 * Boots the application, gets past loading, enters the game from home and gives the tests
 * shortcuts for state and input.
 */
#include "tests/crashcar/CrashCarRun.h"

#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

CrashCarRun::CrashCarRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::CrashCar);
}

int CrashCarRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool CrashCarRun::gameOver() const {
    return harness::sceneIs(SceneType::GameOver);
}

void CrashCarRun::start() {
    tap();
    // The extra 0.05 s outlasts the card, so the next tap reaches the game.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void CrashCarRun::parkPlayer() {
    CCCarSprite* player = layer()->getPlayer();
    // The actions go first; a running one could move the player back onto the ring.
    player->stopAllActions();
    player->setPosition(player->getCarInfo().centre);
}
