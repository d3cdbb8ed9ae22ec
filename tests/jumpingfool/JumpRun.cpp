#include "tests/jumpingfool/JumpRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"

namespace {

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

JumpRun::JumpRun(int width, long seed, bool touchCard)
    : game(options(width, seed)), application(TW_BINARY_DIR "/res") {
    application.launch();
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && !loaded(); ++i) {
        game.frames(1);
    }
    switchTo(game, SceneType::Home);
    GlobalData::getInstance()->setGameType(GameType::JumpingFool);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::JumpingFool));
    switchTo(game, SceneType::Game);
    if (touchCard) {
        tap();
        game.seconds(0.3f);
    }
}

JFStickNode* JumpRun::newestPair() const {
    const auto& pairs = layer()->getStickHolder()->children();
    return pairs.empty() ? nullptr : static_cast<JFStickNode*>(pairs.back());
}

int JumpRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool JumpRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool JumpRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}
