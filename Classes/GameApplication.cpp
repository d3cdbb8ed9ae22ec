/*
 * Brings the game up in a fixed order, from display and saved data to random seed, search paths
 * and first scene, and later passes the platform's background and foreground calls on to the
 * director and to listeners.
 */
#include "Classes/GameApplication.h"

#include <vector>

#include "Classes/SceneManager.h"
#include "Classes/util/Language.h"
#include "Classes/util/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/HeadlessDisplay.h"

namespace {

constexpr const char* kResourceFolder = "Tarvel";
constexpr const char* kEnterBackground = "EVENT_ENTERBACKGROUND";
constexpr const char* kEnterForeground = "EVENT_ENTERFOREGROUND";

// The two language entries follow the device language: on a device not set to Chinese they are
// "res/Tarvel/en" and "res/other/en".
std::vector<std::string> searchPaths(bool chinese) {
    std::string folder = std::string("res/") + kResourceFolder;
    return {"res",
            "fonts",
            "res/plist",
            "res/sound",
            "res/music",
            "res/helper",
            "res/scenes",
            "res/other",
            folder,
            folder + (chinese ? "/cn" : "/en"),
            chinese ? "res/other/cn" : "res/other/en",
            "res/games/1",
            "res/games/2",
            "res/games/8",
            "res/games/global",
            "and_music"};
}

}  // namespace

void GameApplication::launch() {
    auto& director = engine::director();
    if (!director.display()) {
        // Without a window the game still runs, drawing nothing anyone sees.
        static engine::HeadlessDisplay headless;
        director.setDisplay(&headless);
    }
    UserData::getInstance()->getValue(UserDataType::Coins);
    // The seed is in whole seconds, so two launches within the same second start with the same
    // seed.
    engine::seedRandom(long(engine::wallClockMs() / 1000));
    // Must come before the loading scene is asked for, since its resources are looked up through
    // these paths.
    setSearchPaths();
    SceneManager::getInstance()->gotoScene(SceneType::Loading);
}

void GameApplication::setSearchPaths() const {
    std::vector<std::string> paths = searchPaths(deviceLanguage() == Language::Chinese);
    if (!resourceRoot_.empty()) {
        // Adds the slash only where it is missing: "/data" and "/data/" both give "/data/res". An
        // empty root leaves the paths relative.
        std::string root = resourceRoot_.back() == '/' ? resourceRoot_ : resourceRoot_ + '/';
        for (std::string& path : paths) {
            path.insert(0, root);
        }
    }
    engine::files().setSearchPaths(paths);
}

void GameApplication::background() {
    // The loop is paused before listeners hear of it; foreground likewise resumes it before
    // posting.
    engine::director().pause();
    engine::NotificationCenter::instance().post(kEnterBackground);
}

void GameApplication::foreground() {
    engine::director().resume();
    engine::NotificationCenter::instance().post(kEnterForeground);
}
