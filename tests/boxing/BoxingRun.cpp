/*
 * Drives a boxing round for the tests. Construction launches the application, enters the game and
 * may close the card; the tests then punch by touch and read score, sounds and screen. Frames
 * advance only when a method or test asks for them.
 */
#include "tests/boxing/BoxingRun.h"

#include <algorithm>

#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/GameEntry.h"

BoxingRun::BoxingRun(int width, long seed, bool close)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res"), width_(width) {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::Boxing);
    // Set after entry, so sounds from the launch and the home grid are not recorded.
    engine::AudioEngine::instance().setBackend(&audio);
    if (close) {
        closeCard();
    }
}

BoxingRun::~BoxingRun() {
    // The engine is a singleton and outlives the recorder, a member of this run.
    engine::AudioEngine::instance().setBackend(nullptr);
}

void BoxingRun::closeCard() {
    game.tap(float(width_) / 2, 900);
    game.seconds(GuideLayer::kLeaveTime + 0.05f);
}

void BoxingRun::punch(bool left) {
    const float x = left ? float(width_) / 4 : float(width_) * 3 / 4;
    game.down(x, 900);
    game.up(x, 900);
    game.frames(1);
}

bool BoxingRun::safeSide() const {
    auto blocks = [](BOBoxSprite* box, bool left) {
        return box->isBarrierEnabled() && box->isBarrierLeft() == left;
    };
    // True means left. The crate above counts because a hit brings it down beside the boxer.
    return !blocks(group()->getBottomBox(), true) && !blocks(group()->getBoxAbove(1), true);
}

int BoxingRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool BoxingRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int BoxingRun::played(const std::string& file) const {
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&file](const std::string& path) { return path.ends_with(file); }));
}

bool BoxingRun::runUntilGameOver(int frames) {
    for (int i = 0; i < frames && !gameOver(); ++i) {
        game.frames(1);
    }
    return gameOver();
}
