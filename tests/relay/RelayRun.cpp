/*
 * Builds the application in the harness, gets it past loading and enters Relay; the queries then
 * read the live layer, and the input helpers work on that same game.
 */
#include "tests/relay/RelayRun.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/support/GameEntry.h"

RelayRun::RelayRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::Relay);
}

RGRoleSprite* RelayRun::runner() const {
    return layer()->getRoleSprite();
}

int RelayRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool RelayRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void RelayRun::start() {
    game.tap(540, 960);
    // The extra 0.05 s lets the card's leaving time run out in full before the caller goes on.
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void RelayRun::charge(int frames) {
    game.down(540, 960);
    game.frames(frames);
    game.up(540, 960);
}
