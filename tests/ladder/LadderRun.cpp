#include "tests/ladder/LadderRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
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

}  // namespace

LadderRun::LadderRun(GameType type, int width, long seed)
    : game(options(width, seed)), application(TW_BINARY_DIR "/res") {
    application.launch();
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && !loaded(); ++i) {
        game.frames(1);
    }
    switchTo(SceneType::Home);
    GlobalData::getInstance()->setGameType(type);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(type));
    switchTo(SceneType::Game);
}

void LadderRun::switchTo(SceneType type) {
    engine::Scene* before = engine::director().runningScene();
    SceneManager::getInstance()->gotoScene(type);
    for (int i = 0; i < 10 && engine::director().runningScene() == before; ++i) {
        game.frames(1);
    }
}

int LadderRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool LadderRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool LadderRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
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
