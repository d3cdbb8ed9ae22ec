/*
 * Starts the application under the harness and moves it from scene to scene. Scene changes take
 * effect in later frames, so launching and switching both step the harness until the change shows
 * or a frame limit runs out; neither reports a timeout.
 */
#include "tests/support/GameEntry.h"

#include "Classes/GlobalData.h"
#include "Classes/util/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace harness {

Options gameOptions(int width, long seed, int height) {
    Options result;
    result.width = width;
    result.height = height;
    result.seed = seed;
    return result;
}

bool sceneIs(SceneType type) {
    return SceneManager::getInstance()->getSceneType() == type;
}

void launchPastLoading(Harness& game, GameApplication& application, long seed) {
    application.launch();
    // Seeded again here so that numbers drawn during launch() do not shift the ones the round
    // draws.
    engine::seedRandom(seed);
    for (int i = 0; i < 1200 && (sceneIs(SceneType::None) || sceneIs(SceneType::Loading)); ++i) {
        game.frames(1);
    }
}

void switchTo(Harness& game, SceneType type) {
    engine::Scene* before = engine::director().runningScene();
    SceneManager::getInstance()->gotoScene(type);
    for (int i = 0; i < 10 && engine::director().runningScene() == before; ++i) {
        game.frames(1);
    }
}

void enterFromHome(Harness& game, GameType type) {
    switchTo(game, SceneType::Home);
    // SceneType::Game does not say which game is meant, so the type has to be set before the
    // switch.
    GlobalData::getInstance()->setGameType(type);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(type));
    switchTo(game, SceneType::Game);
}

}  // namespace harness
