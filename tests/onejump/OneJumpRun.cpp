#include "tests/onejump/OneJumpRun.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

/// The game scene as the scene manager builds it, with the layer made here, so that the
/// runner plays before it joins the home grid's table of games.
void enterGame(harness::Harness& game) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->physicsWorld()->setAutoStep(true);
    scene->addChild(OneJumpGameLayer::create());
    engine::director().events().setMultiTouch(true);
    engine::director().replaceScene(scene);
    for (int i = 0; i < 10 && engine::director().runningScene() != scene; ++i) {
        game.frames(1);
    }
}

}  // namespace

OneJumpRun::OneJumpRun(int width, long seed, bool touchCard)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::switchTo(game, SceneType::Home);
    GlobalData::getInstance()->setGameType(GameType::OneJump);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::OneJump));
    enterGame(game);
    if (touchCard) {
        tap();
        game.seconds(0.3f);
    }
}

void OneJumpRun::tapLane(int lane) {
    engine::Rect rect = layer()->getLane(lane)->getTouchRect();
    game.tap(rect.midX(), rect.midY());
}

int OneJumpRun::score() const {
    return layer()->getScoreNode()->getCurrentScore();
}

bool OneJumpRun::gameOver() const {
    return SceneManager::getInstance()->getSceneType() == SceneType::GameOver;
}
