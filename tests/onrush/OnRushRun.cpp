/*
 * Launches the application in the harness, selects OnRush directly and steps frames until the game
 * layer exists. The helpers then read the round through that layer and the scene manager, so they
 * depend on the constructor having found a layer. Time moves in them only through the harness, in
 * framesUntilGameOver and tap.
 */
#include "tests/onrush/OnRushRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/OnRush/ORObstacleSpriteManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"

OnRushRun::OnRushRun(int width, long seed)
    : game(harness::gameOptions(width, seed)), application(std::string(TW_BINARY_DIR) + "/res") {
    harness::launchPastLoading(game, application, seed);
    GlobalData::getInstance()->setGameType(GameType::OnRush);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::OnRush));
    // An earlier run in the same process may have left its layer here; once cleared, the wait
    // below ends early only on a new one.
    OnRushGameLayerBase::instance = nullptr;
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    for (int i = 0; i < 30 && !layer(); ++i) {
        game.frames(1);
    }
}

ORObstacleSprite* OnRushRun::obstacle(int i) const {
    return static_cast<ORObstacleSprite*>(obstacles()->children()[size_t(i)]);
}

int OnRushRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool OnRushRun::inGame() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::Game;
}

bool OnRushRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}

int OnRushRun::framesUntilGameOver(int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (gameOver()) {
            return frame;
        }
        game.frames(1);
    }
    // The loop tests before it steps, so a round already over gives 0 and one that ends on the
    // last step gives `limit`.
    return gameOver() ? limit : -1;
}

void OnRushRun::tap() {
    engine::Size size = engine::director().windowSize();
    game.tap(size.width / 2, size.height / 2);
}

ORObstacleSprite* OnRushRun::place(ORObstacleType type, int tile) {
    ORObstacleSprite* made = ORObstacleSpriteManager::getInstance()->create(type);
    obstacles()->addChild(made);
    ORGroundSprite* ground = layer()->getGroundGroup()->getGroundSprite(tile);
    made->setPosition(ground->getGroundPosition());
    made->setLinkedGroundSprite(ground);
    made->refresh();
    return made;
}
