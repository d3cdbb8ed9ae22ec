/*
 * Enters the colour game from the home grid and records the sounds it plays, so that tests can
 * count them.
 */
#include "tests/ninja/NinjaRun.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/GameEntry.h"

NinjaRun::NinjaRun(int width, long seed, bool close)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::Ninja);
    // The recorder is set after the game is entered, so sounds from loading and the home grid are
    // not counted.
    engine::AudioEngine::instance().setBackend(&audio);
    if (close) {
        closeCard();
    }
}

NinjaRun::~NinjaRun() {
    // The recorder is a member and is destroyed right after this body, so the engine must let go
    // of its pointer first.
    engine::AudioEngine::instance().setBackend(nullptr);
}

NIStick* NinjaRun::stick(int index) const {
    return static_cast<NIStick*>(layer()->getStickGroup()->getInner()->children()[size_t(index)]);
}

void NinjaRun::closeCard() {
    game.tap(540, 900);
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void NinjaRun::tap() {
    // The finger goes down and up with no frame between; one frame follows.
    game.down(540, 900);
    game.up(540, 900);
    game.frames(1);
}

int NinjaRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool NinjaRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int NinjaRun::played(const std::string& file) const {
    // Only the end of each recorded path is compared, so folders do not matter.
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&file](const std::string& path) { return path.ends_with(file); }));
}
