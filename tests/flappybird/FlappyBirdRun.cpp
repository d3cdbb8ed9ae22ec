/*
 * Starts the whole application with a recording audio backend and enters the pipe game from the
 * home grid, leaving it before the first tap. The two waiting loops drive it frame by frame up to
 * a limit and return the frames used, which tests turn into timings.
 */
#include "tests/flappybird/FlappyBirdRun.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/GameEntry.h"

FlappyBirdRun::FlappyBirdRun(int width, long seed)
    : game(harness::gameOptions(width, seed, width * 16 / 9)), application(TW_BINARY_DIR "/res") {
    engine::AudioEngine::instance().setBackend(&audio);
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::FlappyBird);
}

FlappyBirdRun::~FlappyBirdRun() {
    // The engine must drop the recorder before the members are destroyed.
    engine::AudioEngine::instance().setBackend(nullptr);
}

int FlappyBirdRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool FlappyBirdRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int FlappyBirdRun::effectCount(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&](const std::string& path) { return path.ends_with(file); }));
}

int FlappyBirdRun::runUntilDead(int frames) {
    int i = 0;
    // The hero is checked before each frame, so an already dead one gives 0. A result equal to the
    // limit doesn't tell whether it died, so callers check that themselves.
    for (; i < frames && !hero()->getGlRoleDead(); ++i) {
        game.frames(1);
    }
    return i;
}

int FlappyBirdRun::framesUntilGameOver(int frames) {
    int i = 0;
    for (; i < frames && !gameOver(); ++i) {
        game.frames(1);
    }
    return i;
}
