/*
 * Switches screens in two steps that share current_. The first records the wanted type, silences a
 * game that is being left and settles the banner; the second reads the recorded type back and
 * builds the scene from it. Within the second step the canvas is set before the layer is created,
 * because layers lay themselves out by the visible size, and the music node comes last because it
 * hangs on that layer.
 */
#include "Classes/SceneManager.h"

#include "Classes/GameInfoManager.h"
#include "Classes/GamePhysics.h"
#include "Classes/GlobalData.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneLayers.h"
#include "Classes/util/Singleton.h"
#include "Classes/view/MusicPlayerNode.h"
#include "Classes/view/QDDialog.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "helper/PlatformUtil.h"

namespace {

constexpr const char* kSwitchKey = "SceneManager_gotoScene";
constexpr engine::Size kCanvas{GameInfo::kDesignWidth, GameInfo::kDesignHeight};
constexpr engine::Vec2 kGravity{0, -1000};

GameInfo& currentGame() {
    return GameInfoManager::getInstance()->getCurGameInfo();
}

// Looked up when the scene is built, so a game's answer follows the game type set at that moment.
PhysicsType currentPhysics(SceneType type) {
    if (type == SceneType::Test) {
        return PhysicsType::EngineStepped;
    }
    if (type != SceneType::Game) {
        return PhysicsType::None;
    }
    return gamePhysicsType(GlobalData::getInstance()->getGameType());
}

engine::Scene* createScene(PhysicsType physics) {
    if (physics == PhysicsType::None) {
        return engine::Scene::create();
    }
    engine::Scene* scene = engine::Scene::createWithPhysics();
    // With auto-step off, the world moves only when the game steps it itself.
    scene->physicsWorld()->setAutoStep(physics != PhysicsType::GameStepped);
    scene->physicsWorld()->setGravity(kGravity);
    return scene;
}

bool showsBanner(SceneType type) {
    // The registry row is read only for the Game type, since the && stops before it for every
    // other screen.
    return type == SceneType::GameOver || (type == SceneType::Game && currentGame().showBanner);
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    return singleton::firstUse<SceneManager>([] { return new SceneManager(); });
}

SceneType SceneManager::getSceneType() {
    return current_;
}

SceneType SceneManager::getPreSceneType() {
    return previous_;
}

void SceneManager::gotoScene(SceneType type) {
    // This is the type last asked for, not the one last shown: asking for Home and then Game
    // within one frame leaves Home here, though it never appeared.
    previous_ = current_;
    current_ = type;
    // Keeps a speed set by the last screen from carrying over into the next one.
    engine::director().setTimeScale(1);
    // Also runs when one game follows another, as on a restart, so looping effects do not outlive
    // their round.
    if (previous_ == SceneType::Game) {
        MusicManager::getInstance()->stopAllEffects();
        PlatformUtil::getInstance()->event(currentGame().title);
    }
    if (showsBanner(type)) {
        PlatformUtil::getInstance()->readyShowBanner();
    } else {
        PlatformUtil::getInstance()->readyRemoveBanner();
    }
    engine::director().setTimeScale(1);
    // The delayed call needs a running scene to carry it. At launch there is none, so the switch
    // runs directly.
    if (engine::Scene* running = engine::director().runningScene()) {
        running->scheduleOnce(
            kSwitchKey, [this](float dt) { gotoSceneDelay(dt); }, engine::kFrameTime);
    } else {
        gotoSceneDelay(0);
    }
}

void SceneManager::gotoSceneDelay(float /*dt*/) {
    engine::Scene* scene = createScene(currentPhysics(current_));
    if (current_ == SceneType::Game) {
        const GameInfo& game = currentGame();
        // A game without a registry row has no design size: it gets the common canvas.
        engine::Size design = game.designWidth > 0 && game.designHeight > 0
                                  ? engine::Size{game.designWidth, game.designHeight}
                                  : kCanvas;
        changeDesignResolution(
            game.fixedWidth ? DesignResolutionType::FixedWidth : DesignResolutionType::FixedHeight,
            design.width, design.height);
    } else {
        changeDesignResolution(DesignResolutionType::FixedHeight, kCanvas.width, kCanvas.height);
    }
    engine::Layer* layer = getLayer(current_);
    // A type without a layer still gets its scene, only empty, and the music call below then
    // returns at once.
    if (layer) {
        scene->addChild(layer);
    }
    bool multiTouch = current_ == SceneType::Game && currentGame().multiTouch;
    PlatformUtil::getInstance()->setMultTouchEnabled(multiTouch);
    engine::director().events().setMultiTouch(multiTouch);
    // runWithScene is for the very first scene; after that the running one has to be replaced.
    if (engine::director().runningScene()) {
        engine::director().replaceScene(scene);
    } else {
        engine::director().runWithScene(scene);
    }
    playBackgroundMusic(layer);
    if (current_ == SceneType::FirstPage || current_ == SceneType::Home) {
        PlatformUtil::getInstance()->readyCheckGameInfo();
    }
}

engine::Layer* SceneManager::getLayer(SceneType type) {
    return createSceneLayer(type);
}

// Only the fixed side of the given size counts; the other is worked out from the window. In a
// window of 1080 by 1920, a fixed height of 1280 gives a width of 1280 * 1080 / 1920 = 720, and a
// fixed width of 720 gives a height of 1280.
void SceneManager::changeDesignResolution(DesignResolutionType type, float width, float height) {
    engine::Size window = engine::director().windowSize();
    if (type == DesignResolutionType::FixedHeight) {
        engine::director().setDesignResolution({height * window.width / window.height, height},
                                               engine::ResolutionPolicy::FixedHeight);
    } else {
        engine::director().setDesignResolution({width, width * window.height / window.width},
                                               engine::ResolutionPolicy::FixedWidth);
    }
}

void SceneManager::playBackgroundMusic(engine::Node* layer) {
    if (!layer) {
        return;
    }
    switch (current_) {
        case SceneType::Game:
            layer->addChild(MusicPlayerNode::create(MusicType::Game));
            break;
        case SceneType::FirstPage:
        case SceneType::Home:
            layer->addChild(MusicPlayerNode::create(MusicType::Menu));
            break;
        default:
            break;  // the music that plays goes on
    }
}
// The dialog is a child of the scene, not of its layer, and goes away with the scene at the next
// switch. Before the first scene the call does nothing.
void SceneManager::addSallowTouchNode() {
    if (engine::Scene* running = engine::director().runningScene()) {
        running->addChild(QDDialog::create());
    }
}
