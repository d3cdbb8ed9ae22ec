#include "tests/render/GlFixture.h"

#include <SDL.h>

#include "tests/support/XServer.h"

namespace test {
namespace {

// The pixels of a window that the server has not shown yet belong to nobody, and reading
// them back gives anything: a loaded machine can take a while to map it.
void waitUntilExposed() {
    const Uint32 deadline = SDL_GetTicks() + 5000;
    while (SDL_GetTicks() < deadline) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                return;
            }
        }
        SDL_Delay(5);
    }
}

}  // namespace

void GlTest::SetUp() {
    std::string why;
    if (!ensureXServer(&why)) {
        GTEST_SKIP() << why;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The window stays open until the process ends: closing it unloads the driver, and the
    // leak checker could then no longer tell the driver's own leaks from ours.
    static std::unique_ptr<engine::GlWindow> window;
    engine::WindowOptions options{.title = "render test", .width = kSize, .height = kSize, .vsync = false};
    std::string error;
    if (!window) {
        window = engine::GlWindow::open(options, &error);
        ASSERT_TRUE(window) << error;
        waitUntilExposed();
    }
    display_ = std::make_unique<engine::GlDisplay>();
    ASSERT_TRUE(display_->ok()) << display_->error();
}

void GlTest::TearDown() {
    display_.reset();
}

}  // namespace test
