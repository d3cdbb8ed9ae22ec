/*
 * Starts the whole application with a recording audio backend, passes the loading stage and enters
 * the flying game from the home grid, so a test begins with a live layer. The queries then read
 * the current scene, the layer and the recorded effects, while replay swaps the layer under them.
 */
#include "tests/flappy/FlappyRun.h"

#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"

FlappyRun::FlappyRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    engine::AudioEngine::instance().setBackend(&audio);
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::Flappy);
}

FlappyRun::~FlappyRun() {
    // The recorder is a member and dies after this body, so the engine has to let go of its
    // pointer first.
    engine::AudioEngine::instance().setBackend(nullptr);
}

void FlappyRun::startStill() {
    layer()->startGame();
}

void FlappyRun::replay() {
    // The scene change may take some frames, so the old layer's pointer is kept to see when it is
    // replaced. After ten frames the wait gives up without an error, and the caller has to check
    // the layer.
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
    // Compares only the end of the path, so a test can name a file without its folder.
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&](const std::string& path) { return path.ends_with(file); }));
}

float FlappyRun::width() const {
    return engine::director().visibleSize().width;
}

float FlappyRun::height() const {
    return engine::director().visibleSize().height;
}
