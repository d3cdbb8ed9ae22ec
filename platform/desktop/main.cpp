// The desktop program: options, the window, the display, sound and the data folder, then
// the main loop with the game's application.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "Classes/GameApplication.h"
#include "Classes/GameServices.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/Director.h"
#include "engine/io/SqliteStore.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/gl/GlDisplay.h"
#include "engine/render/gl/GlWindow.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GameStage.h"
#include "platform/desktop/Layout.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Places.h"

namespace {

namespace fs = std::filesystem;

int fail(const std::string& message) {
    std::fprintf(stderr, "tumblewick: %s\n", message.c_str());
    return 1;
}

// SDL falls back to an invisible driver when there is no display; the game needs a real one.
bool displayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    // A variable that is set but empty counts as no display.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Asks which driver SDL picked, so it has an answer only after SDL_Init; before that the driver is
// null and the result is false.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Width 0 means that no --size was given. Testing the width alone is enough, because the option
// sets both sides together and refuses anything under 100.
void chooseSize(const desktop::Options& options, engine::WindowOptions* window) {
    window->width = options.width;
    window->height = options.height;
    SDL_Rect usable;
    if (window->width == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        desktop::fitWindow(usable.w, usable.h, &window->width, &window->height);
    } else if (window->width == 0) {
        // The display's bounds could not be read: a fixed portrait size is used.
        window->width = 540;
        window->height = 960;
    }
}

// The error_code overload reports failure without throwing, and a folder that already exists is no
// error. A failure only warns; the game still starts.
bool prepareDataDir(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (!error) {
        return true;
    }
    std::fprintf(stderr, "warning: cannot create the data folder %s (%s); progress will not be saved\n",
                 dir.c_str(), error.message().c_str());
    return false;
}

int play(const desktop::Options& options) {
    fs::path resources = desktop::resourceDir();
    if (!fs::is_directory(resources)) {
        return fail("resources not found at " + resources.string() + "; build them with 'make'");
    }
    // The order matters: the environment is checked before SDL starts, and the driver can be asked
    // for only once SDL_Init has succeeded.
    if (!displayNamed() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !hasDisplay()) {
        return fail("no display to open a window on; run it in a desktop session (set DISPLAY)");
    }
    engine::WindowOptions windowOptions{.resizable = true};
    chooseSize(options, &windowOptions);
    std::string error;
    auto window = engine::GlWindow::open(windowOptions, &error);
    if (!window) {
        return fail(error);
    }
    engine::GlDisplay display;
    if (!display.ok()) {
        return fail(display.error() + "; update the graphics driver");
    }
    fs::path dataDir = options.dataDir.empty() ? desktop::defaultDataDir() : fs::path(options.dataDir);
    prepareDataDir(dataDir);
    engine::SqliteStore store(dataDir.string());
    // The engine is handed plain pointers to locals of this function, here and below, so each must
    // outlive the loop and be withdrawn before the return.
    engine::setKeyValueStore(&store);
    auto audio = engine::SdlAudio::open();
    engine::AudioEngine::instance().setBackend(audio.get());
    // The director and the main loop share this one recorder, so the loop can tell what the
    // director drew.
    engine::FrameRecorder frames(display);
    engine::director().setDisplay(&frames);
    bool chinese = desktop::preferredLanguage() == "zh";
    engine::director().setLanguage(chinese ? engine::Language::Chinese : engine::Language::English);
    platform::DesktopHost host(
        [] {
            // A quit asked for by the game joins SDL's event queue, like the closing of the last
            // window, instead of stopping the program in the middle of a frame.
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        },
        platform::DesktopHost::storePageFromEnvironment());
    engine::setHost(&host);
    auto services = std::make_unique<GameServices>(dataDir.string());
    desktop::GameStage stage;
    GameApplication application(resources.string());
    int status = desktop::MainLoop(*window, display, frames, *audio, stage, application).run();
    // The services go first, while the store and the host are still registered. The director is
    // reset before its display is taken away, and the global pointers are cleared before the
    // objects behind them are destroyed at the end of the function.
    services.reset();
    store.flush();
    engine::director().reset();
    engine::director().setDisplay(nullptr);
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::setKeyValueStore(nullptr);
    engine::setHost(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    auto options = desktop::parseOptions(argc, argv, &status);
    if (!options) {
        return status;
    }
    // The window, sound and display are locals of play, so they are gone by the time SDL_Quit
    // shuts the library down.
    int result = play(*options);
    SDL_Quit();
    return result;
}
