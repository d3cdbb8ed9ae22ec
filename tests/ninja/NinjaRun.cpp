#include "tests/ninja/NinjaRun.h"

#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

/// The game scene as the scene manager builds it, with the layer made here, so that the
/// game plays before it joins the home grid's table of games.
void enterGame(harness::Harness& game) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(NinjaGameLayer::create());
    engine::director().replaceScene(scene);
    for (int i = 0; i < 10 && engine::director().runningScene() != scene; ++i) {
        game.frames(1);
    }
}

}  // namespace

NinjaRun::NinjaRun(int width, long seed, bool close)
    : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
    harness::launchPastLoading(game, application, seed);
    harness::switchTo(game, SceneType::Home);
    GlobalData::getInstance()->setGameType(GameType::Ninja);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(GameType::Ninja));
    enterGame(game);
    engine::AudioEngine::instance().setBackend(&audio);
    if (close) {
        closeCard();
    }
}

NinjaRun::~NinjaRun() {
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
    return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                             [&file](const std::string& path) { return path.ends_with(file); }));
}
