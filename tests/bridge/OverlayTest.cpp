// The small overlays: the promoted-app icon and the swallowing layer.
#include <gtest/gtest.h>

#include "engine/host/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "helper/share/InappBoard.h"
#include "helper/share/PlatformGlobalData.h"
#include "helper/share/SwallowLayer.h"
#include "tests/support/Harness.h"

namespace {

// PlatformGlobalData is a singleton that outlives the test, so `available` is set at the start,
// not assumed, and put back at the end. The board reads it on creation, which is why a new one is
// made after the change.
TEST(InappBoard, EmptyUntilTheHostNamesAnAppThenOpensItsPage) {
    harness::Harness game;
    engine::RecordingHost host;
    engine::setHost(&host);
    engine::Scene* scene = engine::Scene::create();
    game.run(scene);
    PlatformGlobalData::getInstance()->available = false;  // as the host leaves it
    EXPECT_TRUE(InappBoard::create()->children().empty());
    PlatformGlobalData::getInstance()->available = true;
    PlatformGlobalData::getInstance()->appId = "other.app";
    InappBoard* board = InappBoard::create();
    board->setPosition(540, 960);
    scene->addChild(board);
    ASSERT_EQ(board->children().size(), 2u);
    game.frames(1);
    // The tap lands on the very point where the board was placed.
    game.tap(540, 960);
    game.frames(1);
    ASSERT_EQ(host.callsOf("showappInStore").size(), 1u);
    // The expected value is built from a std::string to match the type held in the variant as well
    // as the text.
    EXPECT_EQ(host.callsOf("showappInStore")[0].args[0], engine::HostArg{std::string("other.app")});
    PlatformGlobalData::getInstance()->available = false;
    engine::setHost(nullptr);
}

TEST(SwallowLayer, TakesEveryTouchAndClosesOnOne) {
    harness::Harness game;
    engine::Scene* scene = engine::Scene::create();
    game.run(scene);
    int below = 0;
    auto listener = engine::director().events().addTouchListener(scene, true);
    listener->onBegan = [&](engine::Touch&) { return ++below > 0; };
    // The Ref keeps the layer alive after it has left the scene, so its parent can still be asked
    // for.
    engine::Ref<SwallowLayer> layer = SwallowLayer::create();
    layer->show();
    game.frames(1);
    game.tap(100, 100);
    game.frames(1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(layer->parent(), nullptr);
    // The same tap as before now reaches the scene's listener. This proves that the layer had
    // stopped the first one, and that closing took its hold on touches away.
    game.tap(100, 100);
    EXPECT_EQ(below, 1);
}

}  // namespace
