/*
 * Boots the application, enters the game from home and lets tests read its state or run it until
 * the runner dies.
 */
#include "tests/crazyrun/CrazyRunRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/CrazyRun/CRRoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"

// The height follows the width at 16:9 in whole numbers, so 1080 gives 1920.
CrazyRunRun::CrazyRunRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::CrazyRun);
}

int CrazyRunRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool CrazyRunRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool CrazyRunRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

bool CrazyRunRun::runUntilDead(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Checking before the frame means a runner that is already dead costs no frames; the check
        // after the loop catches a death in the last one.
        if (layer()->getRoleSprite()->getGlRoleDead()) {
            return true;
        }
        game.frames(1);
    }
    return layer()->getRoleSprite()->getGlRoleDead();
}
