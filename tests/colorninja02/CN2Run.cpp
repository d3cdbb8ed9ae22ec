/*
 * Brings the application up and into the ring game, then lets a test tap, run frames and read the
 * results. The effects recorder is attached once the game is entered, so the counts leave out
 * earlier sounds, and it is detached on destruction.
 */
#include "tests/colorninja02/CN2Run.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/GameEntry.h"

CN2Run::CN2Run(int width, long seed, bool close)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::ColorNinja02);
    engine::AudioEngine::instance().setBackend(&audio);
    if (close) {
        closeCard();
    }
}

CN2Run::~CN2Run() {
    // The engine was given the address of `audio`, so it must let go before the members are
    // destroyed.
    engine::AudioEngine::instance().setBackend(nullptr);
}

void CN2Run::closeCard() {
    tap();
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void CN2Run::tap() {
    game.down(100, 100);
    game.up(100, 100);
    game.frames(1);
}

// Looks before each frame, so a hero already inside costs no frame. Running out of frames also
// answers false.
bool CN2Run::runIntoTarget(int frames) {
    for (int i = 0; i < frames && !hero()->isDead(); ++i) {
        if (hero()->isOnRightColor()) {
            return true;
        }
        game.frames(1);
    }
    return false;
}

int CN2Run::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool CN2Run::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int CN2Run::played(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&file](const std::string& path) { return path.ends_with(file); }));
}
