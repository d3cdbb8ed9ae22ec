#include "tests/twothree/TwoThreeRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"

namespace {

harness::Options options(int width, long seed) {
    harness::Options result;
    result.width = width;
    result.height = 1920;
    result.seed = seed;
    return result;
}

constexpr int kSettleFrames = 10;  // the game scene takes its first touch after these

bool loaded() {
    SceneType type = SceneManager::getInstance()->getSceneType();
    return type != SceneType::None && type != SceneType::Loading;
}

}  // namespace

TwoThreeRun::TwoThreeRun(int width, long seed)
    : game(options(width, seed)), application(TW_BINARY_DIR "/res") {
    application.launch();
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && !loaded(); ++i) {
        game.frames(1);
    }
    GlobalData::getInstance()->setGameType(GameType::TwoThree);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::TwoThree));
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    for (int i = 0; i < 10 && !inGame(); ++i) {
        game.frames(1);
    }
    game.frames(kSettleFrames);
}

int TwoThreeRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool TwoThreeRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool TwoThreeRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int TwoThreeRun::untilLanding(int limit) {
    int start = hero()->getCubeIndex();
    for (int frame = 1; frame <= limit; ++frame) {
        game.frames(1);
        if (hero()->getCubeIndex() != start || hero()->getDead()) {
            return frame;
        }
    }
    return limit;
}

int TwoThreeRun::untilStepsDone(int steps) {
    int frame = 0;
    for (; frame < 240 && hero()->getStepsDone() < steps; ++frame) {
        game.frames(1);
    }
    return frame;
}

void TwoThreeRun::landOn(int index) {
    int ahead = index - hero()->getCubeIndex();
    if (ahead < hero()->getSteps()) {
        untilStepsDone(ahead - 1);
        game.down(540, 960);
        game.frames(1);
        game.up(540, 960);
    }
    untilLanding();
}
