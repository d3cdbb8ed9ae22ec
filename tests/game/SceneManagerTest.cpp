/*
 * Drives SceneManager inside a headless harness and checks what a switch sets up: physics world,
 * multi-touch, effect stops, music node, banner messages and canvas size. A test requests a scene
 * with gotoScene and then runs one frame, because a switch made while a scene is already running
 * is carried out on the next frame. Most tests go to Loading first to use up the immediate first
 * switch. The chosen game is kept in GlobalData, so it has to be set before the Game scene is
 * requested.
 */
#include <gtest/gtest.h>

#include "Classes/GamePhysics.h"
#include "Classes/GlobalData.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/host/RecordingHost.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

namespace {

class SceneManagerTest : public testing::Test {
protected:
    // The backend is a pointer to this fixture's own recorder, so it is set here and must be
    // withdrawn before the recorder dies.
    explicit SceneManagerTest(harness::Options options = {}) : game_(options) {
        engine::AudioEngine::instance().setBackend(&audio_);
    }
    // The destructor body runs before the members are destroyed, so the engine has let go of
    // audio_ by the time audio_ and then game_ are torn down.
    ~SceneManagerTest() override { engine::AudioEngine::instance().setBackend(nullptr); }

    SceneManager* scenes() { return SceneManager::getInstance(); }
    engine::Scene* running() { return engine::director().runningScene(); }
    // The game type is set first because the scene switch depends on it; the single frame then
    // completes the deferred switch, so running() is the new game's scene on return.
    void enterGame(GameType type) {
        GlobalData::getInstance()->setGameType(type);
        scenes()->gotoScene(SceneType::Game);
        game_.frames(1);
    }

    harness::Harness game_;
    AudioRecorder audio_;
};

TEST_F(SceneManagerTest, TheFirstSwitchIsAtOnceAndLaterOnesAFrameLater) {
    scenes()->gotoScene(SceneType::Loading);
    engine::Scene* first = running();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scenes()->getSceneType(), SceneType::Loading);

    scenes()->gotoScene(SceneType::FirstPage);
    scenes()->gotoScene(SceneType::Home);  // same frame: the later type is built
    EXPECT_EQ(running(), first);
    // The recorded types change with each request, ahead of the scene itself. FirstPage therefore
    // counts as the previous type although its scene never ran.
    EXPECT_EQ(scenes()->getSceneType(), SceneType::Home);
    EXPECT_EQ(scenes()->getPreSceneType(), SceneType::FirstPage);
    game_.frames(1);
    EXPECT_NE(running(), first);
}

TEST_F(SceneManagerTest, EachGameGetsThePhysicsWorldItsRowAsksFor) {
    scenes()->gotoScene(SceneType::Loading);
    struct Case {
        GameType game;
        // autoStep is compared only when a world exists, so its value in the Ladder row has no
        // effect.
        bool world, autoStep;
    };
    for (Case c : {Case{GameType::Ladder, false, false}, Case{GameType::Flappy, true, true},
                   Case{GameType::CrazyRun, true, false}, Case{GameType::OneMoreDash, true, false},
                   Case{GameType::Battle, true, true}, Case{GameType::BallDash, true, true}}) {
        enterGame(c.game);
        engine::PhysicsWorld* world = running()->physicsWorld();
        ASSERT_EQ(world != nullptr, c.world) << toInt(c.game);
        // The lookup by game type has to agree with the scene really built: None exactly when the
        // scene has no world.
        EXPECT_EQ(gamePhysicsType(c.game) != PhysicsType::None, c.world);
        if (world) {
            EXPECT_EQ(world->isAutoStep(), c.autoStep) << toInt(c.game);
            // Gravity is the same for each listed game with a world, whether or not that world
            // steps by itself.
            EXPECT_EQ(world->gravity().y, -1000);
        }
    }
}

TEST_F(SceneManagerTest, MultiTouchOnlyInTheGamesThatAskForIt) {
    scenes()->gotoScene(SceneType::Loading);
    for (GameType type : {GameType::OneJump, GameType::DoubleEater, GameType::NerverDie02}) {
        enterGame(type);
        EXPECT_TRUE(engine::director().events().isMultiTouch()) << toInt(type);
        // Passing through GameOver switches multi-touch off again, so a true result in the next
        // round must come from that game and not from the one before.
        scenes()->gotoScene(SceneType::GameOver);
        game_.frames(1);
        EXPECT_FALSE(engine::director().events().isMultiTouch());
    }
}

TEST_F(SceneManagerTest, LeavingAGameStopsItsEffects) {
    scenes()->gotoScene(SceneType::Loading);
    scenes()->gotoScene(SceneType::Home);
    EXPECT_EQ(audio_.allStops, 0);
    game_.frames(1);
    enterGame(GameType::Ladder);
    scenes()->gotoScene(SceneType::GameOver);
    // The stop is counted before any frame has run, so it happens in the gotoScene call itself.
    // The total of 1 also shows that going from Home into the game stopped nothing.
    EXPECT_EQ(audio_.allStops, 1);
}

TEST_F(SceneManagerTest, MenusAndGamesGetAMusicNodeAndOtherScreensKeepTheMusic) {
    struct Case {
        SceneType scene;
        size_t nodes;
    };
    scenes()->gotoScene(SceneType::Loading);
    // The first row requests Loading while Loading is already current; the repeated request must
    // still lead to no music node.
    for (Case c : {Case{SceneType::Loading, 0}, Case{SceneType::FirstPage, 1}, Case{SceneType::Home, 1},
                   Case{SceneType::Game, 1}, Case{SceneType::GameOver, 0}, Case{SceneType::Letter, 0},
                   Case{SceneType::Test, 0}}) {
        scenes()->gotoScene(c.scene);
        game_.frames(1);
        // A fresh layer each round means its child count comes from this one call alone.
        engine::Ref<engine::Layer> layer = engine::Layer::create();
        scenes()->playBackgroundMusic(layer);
        EXPECT_EQ(layer->children().size(), c.nodes) << static_cast<int>(c.scene);
        scenes()->playBackgroundMusic(nullptr);  // a scene without a layer gets no node
    }
}

TEST_F(SceneManagerTest, TheBannerGoesOnTheMenusAndInTheGamesThatHideIt) {
    engine::RecordingHost host;
    engine::setHost(&host);
    // Counts the handlerMsg calls whose argument list is exactly the single value 4; calls with
    // other arguments add 0, since the comparison is added as a bool.
    auto removals = [&host] {
        size_t count = 0;
        for (const auto& call : host.callsOf("handlerMsg")) {
            count += call.args == std::vector<engine::HostArg>{4};
        }
        return count;
    };
    struct Case {
        SceneType scene;
        GameType game;
        bool removed;
    };
    // Flappy appears both with the menus and with its own Game row: a removal is expected on the
    // menus but not in the game, so the scene type decides first and the game matters only in the
    // Game scene.
    for (Case c :
         {Case{SceneType::Loading, GameType::Flappy, true},
          Case{SceneType::FirstPage, GameType::Flappy, true}, Case{SceneType::Home, GameType::Flappy, true},
          Case{SceneType::Game, GameType::Flappy, false}, Case{SceneType::GameOver, GameType::Flappy, false},
          Case{SceneType::Game, GameType::Ladder, true}, Case{SceneType::Game, GameType::GreedySnake, true},
          Case{SceneType::Game, GameType::OneMoreDash, true}}) {
        GlobalData::getInstance()->setGameType(c.game);
        // The host keeps its calls across rounds, so only the difference belongs to this switch.
        // Taking the count before gotoScene covers both the immediate first switch and the
        // deferred ones.
        size_t before = removals();
        scenes()->gotoScene(c.scene);
        game_.frames(1);
        EXPECT_EQ(removals() - before, c.removed ? 1u : 0u)
            << static_cast<int>(c.scene) << " " << toInt(c.game);
    }
    // The host is a local object, so the engine's pointer to it is cleared before it goes out of
    // scope.
    engine::setHost(nullptr);
}

// A window size and the design width expected for it, which is 1920 * width / height: 720 x 960
// gives 1440.
struct Canvas {
    int width, height;
    float designWidth;
};

class CanvasTest : public testing::TestWithParam<Canvas> {};

// The harness is built in the body because its window size comes from the parameter. The width is
// checked again after entering a game, since a switch could change the canvas.
TEST_P(CanvasTest, EveryScreenIs1920HighAndAsWideAsTheWindowAllows) {
    harness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    harness::Harness game(options);
    SceneManager::getInstance()->gotoScene(SceneType::Loading);
    EXPECT_FLOAT_EQ(engine::director().visibleSize().width, GetParam().designWidth);
    EXPECT_FLOAT_EQ(engine::director().visibleSize().height, 1920);
    GlobalData::getInstance()->setGameType(GameType::Battle);  // no registry row: the common canvas
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    game.frames(1);
    EXPECT_FLOAT_EQ(engine::director().visibleSize().width, GetParam().designWidth);
}

// The first two windows differ in size but share the 9:16 shape, so both must give 1080; the
// others are wider and narrower than that shape.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasTest,
                         testing::Values(Canvas{540, 960, 1080}, Canvas{1080, 1920, 1080},
                                         Canvas{720, 960, 1440}, Canvas{432, 960, 864}));

}  // namespace
