/*
 * Brings the application to the jumping game through its loading and home screens, touches the
 * card unless told not to, and then reads the state of the running game for the tests.
 */
#include "tests/jumpingfool/JumpRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"

JumpRun::JumpRun(int width, long seed, bool touchCard)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::JumpingFool);
    if (touchCard) {
        tap();
        game.seconds(0.3f);
    }
}

JFStickNode* JumpRun::newestPair() const {
    // Null while no pair exists, so a test checks before using it. The cast is unchecked and
    // relies on the holder containing nothing but pairs.
    const auto& pairs = layer()->getStickHolder()->children();
    return pairs.empty() ? nullptr : static_cast<JFStickNode*>(pairs.back());
}

int JumpRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool JumpRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool JumpRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}
