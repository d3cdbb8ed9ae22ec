#include "tests/crazyrun/CrazyRunRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/CrazyRun/CRRoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"

namespace {

harness::Options options(int width, long seed) {
    harness::Options result;
    result.width = width;
    result.height = width * 16 / 9;
    result.seed = seed;
    return result;
}

bool loaded() {
    SceneType type = SceneManager::getInstance()->getSceneType();
    return type != SceneType::None && type != SceneType::Loading;
}

void switchTo(harness::Harness& game, SceneType type) {
    engine::Scene* before = engine::director().runningScene();
    SceneManager::getInstance()->gotoScene(type);
    for (int i = 0; i < 10 && engine::director().runningScene() == before; ++i) {
        game.frames(1);
    }
}

}  // namespace

CrazyRunRun::CrazyRunRun(int width, long seed)
    : game(options(width, seed)), application(TW_BINARY_DIR "/res") {
    application.launch();
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && !loaded(); ++i) {
        game.frames(1);
    }
    switchTo(game, SceneType::Home);
    GlobalData::getInstance()->setGameType(GameType::CrazyRun);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::CrazyRun));
    switchTo(game, SceneType::Game);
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
        if (layer()->getRoleSprite()->getGlRoleDead()) {
            return true;
        }
        game.frames(1);
    }
    return layer()->getRoleSprite()->getGlRoleDead();
}
