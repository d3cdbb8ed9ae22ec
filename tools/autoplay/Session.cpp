/*
 * Drives the game one frame at a time through the harness and reads its progress back from the
 * game's singletons. Construction launches the application; enterGame then has to bring up the
 * game scene before observe can report a round as playing. Between those calls the caller advances
 * time itself, since observe only reads and runs no frame.
 */
#include "tools/autoplay/Session.h"

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace autoplay {

namespace {

constexpr int kLoadingFrames = 60 * 20;  // as drive: far beyond the loading screen's pace
constexpr int kSwitchFrames = 10;

harness::Options harnessOptions(const SessionOptions& options) {
    harness::Options result;
    result.width = options.width;
    result.height = options.height;
    result.seed = options.seed;
    return result;
}

bool loaded() {
    SceneType type = SceneManager::getInstance()->getSceneType();
    return type != SceneType::None && type != SceneType::Loading;
}

}  // namespace

Session::Session(const SessionOptions& options)
    : harness_(harnessOptions(options)), application_(options.resourceRoot) {
    // Set before the launch so that its log messages are dropped too.
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    application_.launch();
    // Seeded after the launch, so random draws made while launching do not shift the sequence that
    // play starts from.
    engine::seedRandom(options.seed);
}

Session::~Session() {
    engine::setLogSink({});
}

void Session::enterGame(int type) {
    // Tested before each frame: a game already past loading spends none, and after 1200 frames the
    // wait ends either way.
    for (int i = 0; i < kLoadingFrames && !loaded(); ++i) {
        harness_.frames(1);
    }
    SceneManager* scenes = SceneManager::getInstance();
    if (scenes->getSceneType() != SceneType::Home) {
        scenes->gotoScene(SceneType::Home);
        runUntilSceneChanges();
    }
    auto game = static_cast<GameType>(type);
    GlobalData::getInstance()->setGameType(game);
    UserData::getInstance()->setValue(UserDataType::LastGameType, toInt(game));
    scenes->gotoScene(SceneType::Game);
    runUntilSceneChanges();
}

// Call it right after gotoScene: it compares against the scene running on entry and gives up after
// kSwitchFrames frames if that one stays.
void Session::runUntilSceneChanges() {
    engine::Scene* before = engine::director().runningScene();
    for (int i = 0; i < kSwitchFrames && engine::director().runningScene() == before; ++i) {
        harness_.frames(1);
    }
}

Observation Session::observe() const {
    Observation seen;
    seen.frame = int(engine::director().frame());
    GlobalData* data = GlobalData::getInstance();
    // The stored score for the current type stands unless a live score node replaces it below.
    seen.score = data->getGameScore(data->getGameType());
    GameLayerBase* layer = GameLayerBase::instance;
    // The layer of a game that has ended may be gone; only the running game's is read.
    if (SceneManager::getInstance()->getSceneType() == SceneType::Game && layer) {
        if (layer->getScoreNode()) {
            seen.score = layer->getScoreNode()->getCurrentScore();
        }
        // A pending end of the round is a death already.
        seen.playing = !layer->getGamePause() && !layer->getGameStop() &&
                       !layer->actionByTag(GameLayerBase::kGameOverTag);
    }
    return seen;
}

float Session::width() const {
    return engine::director().visibleSize().width;
}
float Session::height() const {
    return engine::director().visibleSize().height;
}

}  // namespace autoplay
