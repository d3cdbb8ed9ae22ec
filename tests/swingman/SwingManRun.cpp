/*
 * Launches the application in a headless window 1920 high, enters SwingMan, and gives tests short
 * ways to tap, step frames and read the round. Queries go to the live layer or engine on each
 * call, so they follow the current round.
 */
#include "tests/swingman/SwingManRun.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "tests/support/GameEntry.h"

SwingManRun::SwingManRun(int width, long seed)
    : game(harness::gameOptions(width, seed, 1920)), application(TW_BINARY_DIR "/res") {
    // Set before the launch, so sounds played while loading and entering reach the recorder too.
    engine::AudioEngine::instance().setBackend(&audio);
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::SwingMan);
}

SwingManRun::~SwingManRun() {
    // The engine holds a plain pointer to the recorder, so it is cleared before the recorder's
    // lifetime ends.
    engine::AudioEngine::instance().setBackend(nullptr);
}

int SwingManRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool SwingManRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int SwingManRun::effectCount(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&](const std::string& path) { return path.ends_with(file); }));
}

void SwingManRun::tap(bool left) {
    game.tap(left ? width() / 4 : width() * 3 / 4, height() / 2);
}

bool SwingManRun::runUntilDead(int frames) {
    // Death is checked before each frame, so an already dead hero costs no frames.
    for (int i = 0; i < frames && !hero()->getDead(); ++i) {
        game.frames(1);
    }
    return hero()->getDead();
}

float SwingManRun::width() const {
    return engine::director().visibleSize().width;
}

float SwingManRun::height() const {
    return engine::director().visibleSize().height;
}
