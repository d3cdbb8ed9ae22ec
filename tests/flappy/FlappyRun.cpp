#include "tests/flappy/FlappyRun.h"

#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/audio/AudioEngine.h"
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

FlappyRun::FlappyRun(int width, long seed) : game(options(width, seed)), application(TW_BINARY_DIR "/res") {
    engine::AudioEngine::instance().setBackend(&audio);
    application.launch();
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && !loaded(); ++i) {
        game.frames(1);
    }
    switchTo(game, SceneType::Home);
    GlobalData::getInstance()->setGameType(GameType::Flappy);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::Flappy));
    switchTo(game, SceneType::Game);
}

FlappyRun::~FlappyRun() {
    engine::AudioEngine::instance().setBackend(nullptr);
}

void FlappyRun::startStill() {
    layer()->startGame();
}

void FlappyRun::replay() {
    FlappyGameLayerBase* before = layer();
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    for (int i = 0; i < 10 && layer() == before; ++i) {
        game.frames(1);
    }
}

int FlappyRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool FlappyRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool FlappyRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int FlappyRun::effectCount(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&](const std::string& path) { return path.ends_with(file); }));
}

float FlappyRun::width() const {
    return engine::director().visibleSize().width;
}

float FlappyRun::height() const {
    return engine::director().visibleSize().height;
}
