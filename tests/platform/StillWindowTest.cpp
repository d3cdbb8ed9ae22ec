// The desktop main loop over a real window: a frame like the one on screen is neither drawn nor
// presented, yet the loop keeps the game's pace, and a new colour, an exposure or a new size is
// on screen at the next frame.
#include <gtest/gtest.h>

// After the test framework: Xlib's macros would clash with its names.
#include <SDL.h>
#include <SDL_syswm.h>

#include <functional>

#include "engine/audio/SilentAudio.h"
#include "engine/render/FrameRecorder.h"
#include "platform/desktop/EmptyStage.h"
#include "platform/desktop/MainLoop.h"
#include "tests/platform/WindowPixels.h"
#include "tests/support/XServer.h"

namespace {

constexpr int kWidth = 60, kHeight = 100, kWider = 90, kTaller = 150;

/// Fills the game area with one colour, and lets the test act before each frame.
class ScriptedStage final : public desktop::Stage {
public:
    explicit ScriptedStage(engine::Display& display) : display_(display) {}

    std::function<void(int iteration)> script;
    engine::Color4F colour{1, 0, 0, 1};
    int width = 0, height = 0;
    double elapsed = 0;

    void resize(int pixelWidth, int pixelHeight) override {
        width = pixelWidth;
        height = pixelHeight;
    }
    void advance(double seconds) override {
        elapsed += seconds;
        script(++iterations_);
    }
    void draw() override {
        display_.beginFrame(width, height, colour);
        display_.endFrame();
    }
    void touch(desktop::TouchPhase, int, float, float) override {}
    void back() override {}

private:
    engine::Display& display_;
    int iterations_ = 0;
};

void quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

unsigned long xWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
}

TEST(StillWindow, AStillFrameIsNotPresentedAndAChangeIsAtOnce) {
    std::string why;
    if (!test::ensureXServer(&why)) {
        GTEST_SKIP() << why;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    auto window = engine::GlWindow::open({.title = "still", .width = kWidth, .height = kHeight}, &error);
    ASSERT_TRUE(window) << error;
    engine::GlDisplay display;
    ASSERT_TRUE(display.ok()) << display.error();
    engine::FrameRecorder frames(display);
    engine::SilentAudio audio;
    ScriptedStage stage(frames);
    desktop::EmptyApplication application;
    desktop::MainLoop loop(*window, display, frames, audio, stage, application);
    unsigned long id = xWindow(window->sdl());
    auto green = [&](int x, int y, int width, int height) {
        std::vector<std::uint32_t> pixels = test::readWindowPixels(id, width, height);
        return !pixels.empty() && pixels[size_t(y) * size_t(width) + size_t(x)] == 0x00ff00;
    };

    // The still spell starts once the server has shown the window: its first exposure redraws it.
    bool exposedByServer = false;
    SDL_EventFilter watch = [](void* seen, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
            *static_cast<bool*>(seen) = true;
        }
        return 0;
    };
    SDL_AddEventWatch(watch, &exposedByServer);
    long settled = 0;
    int start = 0, resizedAt = 0;
    stage.script = [&](int i) {
        if (start == 0) {
            if (exposedByServer && i >= 30) {
                start = i;
                settled = loop.presented();
                stage.elapsed = 0;
            } else if (i > 600) {
                ADD_FAILURE() << "the window was never exposed";
                quit();
            }
            return;
        }
        int n = i - start;
        if (n == 30) {
            EXPECT_EQ(loop.presented(), settled) << "still frames were presented";
            EXPECT_GT(stage.elapsed, 29 / 60.0 * 0.9) << "the loop did not wait for the game's frames";
            stage.colour = {0, 1, 0, 1};
        } else if (n == 31) {
            EXPECT_EQ(loop.presented(), settled + 1);
            EXPECT_TRUE(green(kWidth / 2, kHeight / 2, kWidth, kHeight)) << "the new colour is not on screen";
        } else if (n == 40) {
            EXPECT_EQ(loop.presented(), settled + 1);
            SDL_Event exposed{};
            exposed.window.type = SDL_WINDOWEVENT;
            exposed.window.windowID = SDL_GetWindowID(window->sdl());
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            SDL_PushEvent(&exposed);
        } else if (n == 42) {  // the event came with the frame before
            EXPECT_EQ(loop.presented(), settled + 2) << "an exposed window was not drawn again";
            SDL_SetWindowSize(window->sdl(), kWider, kTaller);
        } else if (n > 42 && resizedAt == 0 && stage.width == kWider) {
            resizedAt = i;
        } else if (resizedAt != 0 && i == resizedAt + 1) {
            EXPECT_GE(loop.presented(), settled + 3);  // the server may expose it as well
            EXPECT_TRUE(green(kWider - 5, kTaller - 5, kWider, kTaller)) << "the new size is not on screen";
            quit();
        } else if (n > 600) {
            ADD_FAILURE() << "the window was never resized";
            quit();
        }
    };
    EXPECT_EQ(loop.run(), 0);
    SDL_DelEventWatch(watch, &exposedByServer);
    EXPECT_NE(resizedAt, 0);
}

}  // namespace
