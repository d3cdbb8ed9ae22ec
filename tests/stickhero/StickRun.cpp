/*
 * Brings the whole application to the first playable moment of a stick round, then plays it one
 * stick at a time. The constructor launches, enters from the home grid and taps the instruction
 * card away. After that release() hands a length straight to the game layer, bypassing touch and
 * bar, and steps frames until the next hold is allowed. Platforms and score are read through the
 * layer's static instance, the state of the round through the scene manager.
 */
#include "tests/stickhero/StickRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"

namespace {

// Twenty seconds of frames, so a round that gets stuck ends the wait instead of hanging.
constexpr int kMaxFrames = 60 * 20;

}  // namespace

StickRun::StickRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::enterFromHome(game, GameType::StickHero);
    game.tap(width / 2.0f, 900);  // the card takes the first touch
    game.seconds(0.5f);
}

SHStickNode* StickRun::stick(int fromEnd) const {
    const auto& sticks = layer()->getStickNodes()->children();
    return static_cast<SHStickNode*>(sticks[sticks.size() - 1 - size_t(fromEnd)]);
}

int StickRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool StickRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool StickRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

void StickRun::release(float length) {
    layer()->walkToNextStick(length);
    // inGame() is asked before the layer, so the loop stops at the scene change without reaching
    // for the power node.
    for (int i = 0; i < kMaxFrames && inGame() && !layer()->getSHPowerNode()->getCanTouch(); ++i) {
        game.frames(1);
    }
    game.frames(1);  // the new platform settles in the same frame as the scroll
}

float StickRun::perfectLength() const {
    return layer()->currentReach().far + stick(0)->getTargetX() + StickHeroGameLayer::kFootBehind;
}
