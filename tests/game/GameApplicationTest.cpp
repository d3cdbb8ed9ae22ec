/*
 * Launches the application inside a test harness and checks what it leaves in the engine: the
 * resource search paths, the first scene type, the pause state and the notifications sent. The
 * path tests share one helper that launches once per language, while the background test drives a
 * single application through both transitions in turn.
 */
#include <gtest/gtest.h>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "engine/core/FileUtils.h"
#include "engine/input/NotificationCenter.h"
#include "tests/support/Harness.h"

namespace {

// Launches under a harness of its own, which ends on return, so the paths are returned as a copy.
// Their order is kept, because the callers compare it too.
std::vector<std::string> launchedPaths(engine::Language language) {
    harness::Options options;
    options.language = language;
    harness::Harness game(options);
    GameApplication("/game").launch();
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Loading);
    std::vector<std::string> paths = engine::files().searchPaths();
    for (std::string& path : paths) {
        // Six characters go from the front and one from the end: "/game/res/" has 10, so substr(6,
        // 3) leaves "res".
        path = path.substr(6, path.size() - 7);  // without "/game/" and the closing slash
    }
    return paths;
}

TEST(GameApplication, SearchesTheResourcesOfTheDeviceLanguage) {
    EXPECT_EQ(launchedPaths(engine::Language::English),
              (std::vector<std::string>{"res", "fonts", "res/plist", "res/sound", "res/music", "res/helper",
                                        "res/scenes", "res/other", "res/Tarvel", "res/Tarvel/en",
                                        "res/other/en", "res/games/1", "res/games/2", "res/games/8",
                                        "res/games/global", "and_music"}));
}

TEST(GameApplication, SearchesChineseResourcesOnAChineseDevice) {
    std::vector<std::string> paths = launchedPaths(engine::Language::Chinese);
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(paths.size(), 16u);
    EXPECT_EQ(paths[9], "res/Tarvel/cn");
    EXPECT_EQ(paths[10], "res/other/cn");
}

TEST(GameApplication, TheBackgroundHoldsTheFramesAndTellsTheGame) {
    harness::Harness game;
    GameApplication application;
    application.launch();
    std::vector<std::string> told;
    auto& centre = engine::NotificationCenter::instance();
    for (const char* name : {"EVENT_ENTERBACKGROUND", "EVENT_ENTERFOREGROUND"}) {
        // The address of told serves as the key under which both handlers are registered.
        centre.add(&told, name, [&told, name](engine::Object*) { told.push_back(name); });
    }
    application.background();
    EXPECT_TRUE(engine::director().isPaused());
    application.foreground();
    EXPECT_FALSE(engine::director().isPaused());
    EXPECT_EQ(told, (std::vector<std::string>{"EVENT_ENTERBACKGROUND", "EVENT_ENTERFOREGROUND"}));
    // The handlers hold a reference to told, so they must be gone before it leaves scope.
    centre.removeAll(&told);
}

}  // namespace
