/*
 * Starts the whole application with a recording audio backend and enters FlyUp from the home grid,
 * leaving the hero at rest until a tap. Taps and frames then drive the game, and score, scene and
 * effects are read back from it.
 */
#include "tests/flyup/FlyUpRun.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "tests/support/GameEntry.h"

FlyUpRun::FlyUpRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    engine::AudioEngine::instance().setBackend(&audio);
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::FlyUp);
}

FlyUpRun::~FlyUpRun() {
    // Detaches the recorder while it still exists, as the engine holds only a pointer to it.
    engine::AudioEngine::instance().setBackend(nullptr);
}

int FlyUpRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool FlyUpRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int FlyUpRun::effectCount(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&](const std::string& path) { return path.ends_with(file); }));
}

void FlyUpRun::tap(bool left) {
    // The quarter points, 270 and 810 in a window 1080 wide, keep the touch well away from the
    // middle, where the sides meet.
    game.tap(left ? width() / 4 : width() * 3 / 4, height() / 2);
}

bool FlyUpRun::runUntilDead(int frames) {
    for (int i = 0; i < frames && !hero()->getDead(); ++i) {
        game.frames(1);
    }
    // Read again after the loop, so a death in the very last frame still counts.
    return hero()->getDead();
}

float FlyUpRun::width() const {
    return engine::director().visibleSize().width;
}

float FlyUpRun::height() const {
    return engine::director().visibleSize().height;
}
