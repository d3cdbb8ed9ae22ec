// The share helpers: the picture lands in the writable folder under its plain name, then the
// host is asked to share it with the text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/host/RecordingHost.h"
#include "engine/render/SoftwareDisplay.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "helper/PlatformUtil.h"
#include "tests/support/Harness.h"

namespace {

// A real software display is used because the screenshot needs pixels to read. Sharing happens in
// two steps, the file at once and the host's call after a delay, and the tests step time to see
// them apart.
struct Share : ::testing::Test {
    engine::SoftwareDisplay pixels;  // outlives the harness, which frees its textures
    harness::Harness game;
    engine::RecordingHost host;
    std::string folder = ::testing::TempDir() + "share-" + std::to_string(getpid());
    void SetUp() override {
        std::filesystem::create_directories(folder);
        engine::files().setWritablePath(folder);
        engine::setHost(&host);
        game.useDisplay(&pixels);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({200, 40, 40, 255}));
        game.run(scene);
        game.frames(1);
    }
    void TearDown() override {
        engine::setHost(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Answers the arguments only if there was exactly one share, so a doubled request fails the
    // comparison just as a missing one does.
    std::vector<engine::HostArg> shared() {
        auto calls = host.callsOf("share");
        return calls.size() == 1 ? calls[0].args : std::vector<engine::HostArg>{};
    }
    std::string path(const char* name) { return engine::files().writablePath() + name; }
};

TEST_F(Share, AScreenshotIsSavedThenSharedAfterTheFlash) {
    PlatformUtil::getInstance()->captrueRunningScene("look", "capture.jpg");
    // The file is complete when the call returns, before another frame runs.
    EXPECT_GT(std::filesystem::file_size(path("capture.jpg")), 0u);
    // Nothing has been sent after 0.9 seconds, and the share is there by 1.1.
    game.seconds(0.9f);
    EXPECT_TRUE(host.callsOf("share").empty());
    game.seconds(0.2f);
    EXPECT_EQ(shared(), (std::vector<engine::HostArg>{std::string("look"), path("capture.jpg")}));
}

TEST_F(Share, TheShareIconIsDrawnIntoTheFolderOtherNamesPassAsTheyAre) {
    PlatformUtil::getInstance()->captureShareImageFromResource("join", "share_icon.png");
    EXPECT_TRUE(std::filesystem::exists(path("share_icon.png")));
    game.seconds(0.15f);
    EXPECT_EQ(shared(), (std::vector<engine::HostArg>{std::string("join"), path("share_icon.png")}));
    // Without this the second share would be the recorder's second call, and shared() would answer
    // nothing.
    host.clear();
    // This name is a full path outside the writable folder, and it reaches the host unchanged with
    // nothing drawn for it.
    PlatformUtil::getInstance()->captureShareImageFromResource("join", "/sdcard/own.png");
    game.seconds(0.15f);
    EXPECT_EQ(shared(), (std::vector<engine::HostArg>{std::string("join"), std::string("/sdcard/own.png")}));
}

TEST_F(Share, AScreenshotNameThatIsNoPlainPictureNameIsRefused) {
    int before = engine::errorCount();
    // A parent folder, a foreign ending, a subfolder and a bare ending without a name are each
    // turned down.
    for (const char* name : {"../capture.jpg", "store.sqlite", "a/b.png", ".png"}) {
        PlatformUtil::getInstance()->captrueRunningScene("look", name);
    }
    // Two seconds lie well past the delay of an accepted screenshot, so a late share would have
    // shown.
    game.seconds(2);
    EXPECT_TRUE(host.callsOf("share").empty());
    // The error count is global and may not start at zero, so the difference is compared: one
    // error per name.
    EXPECT_EQ(engine::errorCount() - before, 4);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
