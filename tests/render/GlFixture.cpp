#include "tests/render/GlFixture.h"

#include <SDL.h>

#include "tests/support/XServer.h"

namespace test {

void GlTest::SetUp() {
    std::string why;
    if (!ensureXServer(&why)) GTEST_SKIP() << why;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The window stays open until the process ends: closing it unloads the driver, and the
    // leak checker could then no longer tell the driver's own leaks from ours.
    static std::unique_ptr<engine::GlWindow> window;
    engine::WindowOptions options{.title = "render test", .width = kSize, .height = kSize, .vsync = false};
    std::string error;
    if (!window) window = engine::GlWindow::open(options, &error);
    ASSERT_TRUE(window) << error;
    display_ = std::make_unique<engine::GlDisplay>();
    ASSERT_TRUE(display_->ok()) << display_->error();
}

void GlTest::TearDown() {
    display_.reset();
}

}  // namespace test
