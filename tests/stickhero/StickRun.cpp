#include "tests/stickhero/StickRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"

namespace {

constexpr int kMaxFrames = 60 * 20;

harness::Options options(int width, long seed) {
    harness::Options result;
    result.width = width;
    result.height = 1920;  // the canvas is then `width` units wide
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

StickRun::StickRun(int width, long seed) : game(options(width, seed)), application(TW_BINARY_DIR "/res") {
    application.launch();
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && !loaded(); ++i) {
        game.frames(1);
    }
    switchTo(game, SceneType::Home);
    GlobalData::getInstance()->setGameType(GameType::StickHero);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::StickHero));
    switchTo(game, SceneType::Game);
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
    for (int i = 0; i < kMaxFrames && inGame() && !layer()->getSHPowerNode()->getCanTouch(); ++i) {
        game.frames(1);
    }
    game.frames(1);  // the new platform settles in the same frame as the scroll
}

float StickRun::perfectLength() const {
    return layer()->currentReach().far + stick(0)->getTargetX() + StickHeroGameLayer::kFootBehind;
}
