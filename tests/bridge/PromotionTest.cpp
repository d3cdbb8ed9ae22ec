// The cross-promotion picture: downloaded from a loopback server, shown over the screen of the
// request or kept for later, with its buttons; refused for names that could do harm, and a
// refusal or a failed download says so once and keeps nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/host/RecordingHost.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "helper/GameDataHelper.h"
#include "helper/PlatformUtil.h"
#include "helper/share/ADHelper.h"
#include "helper/share/ADLayer.h"
#include "tests/bridge/LoopbackServer.h"
#include "tests/bridge/TestPictures.h"
#include "tests/support/Harness.h"

namespace {

// The chain under test runs from PlatformUtil through the HTTP client's workers and the loopback
// server, then back to the main thread. Nothing arrives unless frames are run, so the tests wait
// with frameUntil.
class Promotion : public ::testing::Test {
protected:
    Promotion() {
        server.route("/promo.png", [](LoopbackServer::Connection& c) { c.respond(200, makePng(400, 800)); });
        std::filesystem::create_directories(folder);
        engine::files().setWritablePath(folder + "/");
        engine::setHttpClient(&client);
        engine::setHost(&host);
        // Warnings are kept as text because the tests read their reasons; errors are only counted.
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            errors += level == engine::LogLevel::Error;
            if (level == engine::LogLevel::Warning) {
                warnings.push_back(line);
            }
        });
        server.route("/missing.png", [](LoopbackServer::Connection& c) { c.respond(404, "none"); });
        server.route("/page.png", [](LoopbackServer::Connection& c) { c.respond(200, "<html></html>"); });
        // The layer is added to a running scene, so there must be one before a request.
        game.run(engine::Scene::create());
        PlatformUtil::getInstance();  // the first launch
        // Promotions are skipped on the first launch, so the stored count is raised to the second.
        GameDataHelper::getInstance()->setValue(GameDataHelperType::Launches, 2);
    }
    // The client, the host and the log sink's captured fixture all die with this object, so the
    // globals must let go of them first.
    ~Promotion() override {
        engine::setHttpClient(nullptr);
        engine::setHost(nullptr);
        engine::setLogSink({});
        // The parent goes rather than the data folder, which also clears a file that a name with
        // ".." might have put beside it.
        std::filesystem::remove_all(parent);
    }

    // Looks only at the direct children of the scene now running, so a layer on a replaced scene
    // does not count.
    ADLayer* shownLayer() {
        for (engine::Node* child : engine::director().runningScene()->children()) {
            if (auto* layer = dynamic_cast<ADLayer*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    // Runs frames, in real time too so that the workers can answer, until the condition holds.
    bool frameUntil(const std::function<bool()>& until) {
        // At most 1000 rounds of 5 ms, so a condition that is never met fails after a little over
        // five seconds instead of hanging. The condition is read once more at the end to take in
        // the last frame.
        for (int i = 0; i < 1000 && !until(); ++i) {
            game.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return until();
    }
    // The address stays the same whatever the name, since the name only decides the file it is
    // saved under.
    void request(const std::string& name = "promo.png", const std::string& app = "app.id") {
        PlatformUtil::getInstance()->showadLayer(server.url("/promo.png"), name, app, true);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    harness::Harness game;
    LoopbackServer server;
    // Finished tasks are handed to the director to run on the main thread, because they touch
    // scenes and textures. Declared after the server and the harness, the client is destroyed
    // before both.
    engine::HttpClient client{
        [](engine::HttpClient::Task task) { engine::director().runOnMainThread(std::move(task)); }};
    engine::RecordingHost host;
    int errors = 0;
    std::vector<std::string> warnings;
    // The process number keeps test processes that run side by side out of each other's files.
    std::string parent = ::testing::TempDir() + "promotion-" + std::to_string(getpid());
    // One level below the parent, so that a write escaping through ".." lands where the tests can
    // look for it.
    std::string folder = parent + "/data";
};

TEST_F(Promotion, ShowsOverTheScreenOfTheRequestAndTheButtonsSitInItsCorners) {
    request();
    ASSERT_TRUE(frameUntil([&] { return shownLayer() != nullptr; }));
    ADLayer* layer = shownLayer();
    // The layer can be in the scene before its picture has a size, so this is a second wait.
    ASSERT_TRUE(frameUntil([&] { return layer->shownSize().width > 0; }));
    engine::Size window = engine::director().visibleSize();
    // The picture keeps its shape and fits within 85 percent of the window both ways, so the
    // smaller factor wins. In a window of 640 by 960 the factors would be 1.36 and 1.02, giving a
    // height of 816.
    float scale = std::min(0.85f * window.width / 400, 0.85f * window.height / 800);
    EXPECT_FLOAT_EQ(layer->shownSize().height, 800 * scale);
    engine::Menu* menu = nullptr;
    for (engine::Node* child : layer->children()) {
        menu = menu ? menu : dynamic_cast<engine::Menu*>(child);
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->children().size(), 2u);
    float w = layer->shownSize().width, h = layer->shownSize().height;
    // The first button sits 100 in from the picture's left edge, the second 100 in from its right
    // edge and 100 above its bottom. The positions follow the shown size, not the file's 400 by
    // 800.
    EXPECT_FLOAT_EQ(menu->children()[0]->position().x, window.width / 2 - w / 2 + 100);
    EXPECT_FLOAT_EQ(menu->children()[1]->position().x, window.width / 2 + w / 2 - 100);
    EXPECT_FLOAT_EQ(menu->children()[1]->position().y, window.height / 2 - h / 2 + 100);
    game.tap(window.width / 2, window.height / 2);  // on the picture, which opens the store
    game.frames(1);
    EXPECT_EQ(shownLayer(), nullptr);
    // The file stays on disk after the layer closes, while its texture is dropped from the cache.
    EXPECT_EQ(files(), std::vector<std::string>{"promo.png"});
    EXPECT_EQ(engine::TextureCache::instance().find(folder + "/promo.png"), nullptr);  // shown once
    ASSERT_EQ(host.callsOf("showappInStore").size(), 1u);
    EXPECT_EQ(host.callsOf("showappInStore")[0].args[0], engine::HostArg{std::string("app.id")});
}

TEST_F(Promotion, APictureForAScreenThatWasLeftWaitsForLaterAndDoesNotKeepThatScreen) {
    // Holding the old scene keeps it alive after the replacement, so its count can be read. A
    // pending download that held it too would make the count 2.
    engine::Ref<engine::Scene> left = engine::director().runningScene();
    request();
    // The screen changes before any frame has run, so the picture cannot have been shown yet.
    engine::director().replaceScene(engine::Scene::create());
    game.frames(1);
    EXPECT_EQ(left->referenceCount(), 1);  // only this test holds it
    ASSERT_TRUE(frameUntil([] { return ADHelper::getInstance()->getInappPrepare(); }));
    EXPECT_EQ(shownLayer(), nullptr);
    // Showing the kept picture uses it up, so the prepared flag falls again.
    ADHelper::getInstance()->showADLayer();
    EXPECT_NE(shownLayer(), nullptr);
    EXPECT_FALSE(ADHelper::getInstance()->getInappPrepare());
}

TEST_F(Promotion, NothingOnTheFirstLaunch) {
    GameDataHelper::getInstance()->setValue(GameDataHelperType::Launches, 1);
    request();
    // There is no event to wait for when nothing should happen, so half a second of frames gives a
    // wrong request time to show itself.
    game.seconds(0.5f);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(shownLayer(), nullptr);
    // Skipping the first launch is normal and stays silent, unlike a refusal.
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(Promotion, ARequestThatIsRefusedOrFailsWarnsOnceAndKeepsNothing) {
    struct Case {
        std::string url, name, app, reason;
    };
    // The first six cases are refused before anything is sent. The next two reach the server and
    // fail on its answer, and the last finds nobody listening on its port.
    const std::vector<Case> cases{
        {server.url("/promo.png"), "promo.png", "", "no app"},
        {server.url("/promo.png"), "../promo.png", "app.id", "not a plain picture name"},
        {server.url("/promo.png"), "/tmp/promo.png", "app.id", "not a plain picture name"},
        {server.url("/promo.png"), "sub/promo.png", "app.id", "not a plain picture name"},
        {server.url("/promo.png"), "store.sqlite", "app.id", "not a plain picture name"},
        {"file:///etc/hostname", "promo.png", "app.id", "not an http one"},
        {server.url("/missing.png"), "promo.png", "app.id", "HTTP status 404"},
        {server.url("/page.png"), "promo.png", "app.id", "not a PNG or JPEG picture"},
        {"http://127.0.0.1:1/promo.png", "promo.png", "app.id", "connect"},
    };
    engine::Ref<engine::Scene> scene = engine::director().runningScene();
    game.frames(1);
    int held = scene->referenceCount();  // by the director and this test
    for (const Case& c : cases) {
        warnings.clear();
        PlatformUtil::getInstance()->showadLayer(c.url, c.name, c.app, true);
        ASSERT_TRUE(frameUntil([&] { return !warnings.empty(); })) << c.url << " " << c.name;
        // Two more frames after the first warning, so that a second one for the same request would
        // be caught.
        game.frames(2);
        ASSERT_EQ(warnings.size(), 1u) << c.url << " " << c.name;
        EXPECT_THAT(warnings[0], ::testing::HasSubstr(c.url));
        EXPECT_THAT(warnings[0], ::testing::HasSubstr(c.reason));
        // A failed request must let go of the scene it was made for, or each failure would keep a
        // screen alive.
        EXPECT_EQ(scene->referenceCount(), held) << c.url << " " << c.name;
    }
    EXPECT_EQ(server.requests(), 2);  // the missing picture and the page
    EXPECT_EQ(shownLayer(), nullptr);
    EXPECT_FALSE(ADHelper::getInstance()->getInappPrepare());
    EXPECT_EQ(files(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(parent + "/promo.png"));
    EXPECT_EQ(errors, 0);

    warnings.clear();
    // Without a client the refusal comes within the call itself, so no frames are run before the
    // check.
    engine::setHttpClient(nullptr);
    request();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("no HTTP client"));
}

}  // namespace
