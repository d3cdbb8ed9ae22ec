/*
 * Runs the whole application and checks that asking for a scene type really builds the matching
 * scene. A launch past the loading screen comes first, then a switch by type, then some frames so
 * that the change takes effect. The running scene is then searched for the expected layer and
 * asked whether it has a physics world. The second test looks inside the test scene and makes sure
 * that a touch there leads nowhere.
 */
#include "Classes/GameApplication.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/FirstPageLayer.h"
#include "Classes/scene/GameOverLayer.h"
#include "Classes/scene/LoadingScene.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/TestLayer.h"
#include "Classes/scene/TarvelHomeLayer02.h"
#include "Classes/scene/ToPlayerLayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/spare_screens/SpareFixture.h"
#include "tests/support/GameEntry.h"

namespace {

class SceneTableTest : public SpareTest {
protected:
    GameApplication application{std::string(TW_BINARY_DIR) + "/res"};
};

// Being a plain function per layer type, it can sit in the table below as a function pointer. It
// gives false while no scene is running.
template <class T>
bool runningLayerIs() {
    engine::Scene* running = engine::director().runningScene();
    return running && !allOf<T>(running).empty();
}

TEST_F(SceneTableTest, EverySceneTypeFromOneToSevenBuildsItsLayer) {
    harness::launchPastLoading(game, application, 1);
    // The game scene is built for the current game type, so one is chosen before the table reaches
    // that row.
    GlobalData::getInstance()->setGameType(GameType::Flappy);
    struct Case {
        SceneType type;
        bool (*shows)();
        bool physics;
    };
    // Only the game and test scenes are expected to carry a physics world.
    const Case cases[] = {
        {SceneType::Loading, runningLayerIs<LoadingScene>, false},
        {SceneType::FirstPage, runningLayerIs<FirstPageLayer>, false},
        {SceneType::Home, runningLayerIs<TarvelHomeLayer02>, false},
        {SceneType::Game, runningLayerIs<GameLayerBase>, true},
        {SceneType::GameOver, runningLayerIs<GameOverLayer>, false},
        {SceneType::Letter, runningLayerIs<ToPlayerLayer>, false},
        {SceneType::Test, runningLayerIs<TestLayer>, true},
    };
    // The rows share one application, so each switch also has to leave the scene of the row
    // before.
    for (const Case& c : cases) {
        harness::switchTo(game, c.type);
        game.frames(30);
        EXPECT_TRUE(harness::sceneIs(c.type)) << static_cast<int>(c.type);
        // The check above compares the reported type, while this one looks for the layer actually
        // in the scene, so a type tied to the wrong layer fails here.
        EXPECT_TRUE(c.shows()) << static_cast<int>(c.type);
        EXPECT_EQ(engine::director().runningScene()->physicsWorld() != nullptr, c.physics)
            << static_cast<int>(c.type);
    }
}

TEST_F(SceneTableTest, TheTestSceneHoldsItsBallOnAWindowSizedNode) {
    harness::launchPastLoading(game, application, 1);
    harness::switchTo(game, SceneType::Test);
    game.frames(2);
    // Fatal on null, because the following lines read through the pointer.
    ASSERT_NE(TestLayer::testNode, nullptr);
    EXPECT_EQ(TestLayer::testNode->contentSize(), engine::director().visibleSize());
    EXPECT_EQ(TestLayer::testNode->anchor(), (engine::Vec2{0, 0}));
    ASSERT_EQ(TestLayer::testNode->children().size(), 1u);
    engine::Node* ball = TestLayer::testNode->children().front();
    EXPECT_EQ(ball->position(), (engine::Vec2{400, 400}));
    EXPECT_GT(ball->contentSize().width, 1);  // the picture exists
    // The test layer claims every touch and is no game: nothing else happens.
    game.tap(540, 960);
    game.frames(2);
    EXPECT_TRUE(harness::sceneIs(SceneType::Test));
}

}  // namespace
