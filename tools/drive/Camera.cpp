/*
 * Opens a hidden OpenGL window, draws the director's running scene into it and saves the frame as
 * a PNG. The window comes first and the display is built on its context, so opening can fail at
 * either step. A shot goes through the renderer into the display, is read back as premultiplied
 * pixels and converted just before it is written. Reasons for failure travel through the caller's
 * error string, which must therefore not be null.
 */
#include "tools/drive/Camera.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/XServer.h"

namespace drive {

namespace {

constexpr float kOutlineWidth = 3;                // design units
constexpr uint32_t kOutlineColour = 0xff00e0ffu;  // opaque yellow, premultiplied

std::unique_ptr<engine::GlWindow> openWindow(int width, int height, std::string* error) {
    engine::WindowOptions options{.width = width, .height = height, .hidden = true, .vsync = false};
    auto window = engine::GlWindow::open(options, error);
    if (window) {
        // The driver stays loaded for the process's life, so that a leak report at exit can
        // still name the driver's own allocations.
        SDL_GL_LoadLibrary(nullptr);
    }
    return window;
}

// With DISPLAY unset or empty, SDL's offscreen driver is tried first, and an X server is found or
// started only if that fails. With DISPLAY set, the window is opened on it directly.
std::unique_ptr<engine::GlWindow> openAnyWindow(int width, int height, std::string* error) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (auto window = openWindow(width, height, error)) {
            return window;
        }
        // SDL reads the driver hint when its video subsystem starts, so the subsystem left by the
        // failed attempt has to go before x11 can take effect.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (!test::ensureXServer(error)) {
            return nullptr;
        }
    }
    return openWindow(width, height, error);
}

/// A segment as a quad of the outline's width, in design units.
void segment(engine::Renderer& renderer, engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 along = b - a;
    float length = std::hypot(along.x, along.y);
    // Two equal points have no direction, and the division below would be by zero.
    if (length <= 0) {
        return;
    }
    // The normal of the segment, half the outline's width long. From (0, 0) to (10, 0) the side is
    // (0, 1.5), so the quad spans y from -1.5 to 1.5.
    engine::Vec2 side{-along.y / length * kOutlineWidth / 2, along.x / length * kOutlineWidth / 2};
    engine::Affine toWindow = renderer.toWindow();
    engine::Vec2 corners[4] = {a - side, b - side, a + side, b + side};
    engine::Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vec2 p = toWindow.apply(corners[i]);
        vertices[i] = {p.x, p.y, 0, 0, kOutlineColour};
    }
    // Two triangles that share the edge between corners 1 and 2.
    const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    // The quad bypasses the renderer's batch, so what is still batched must go out first or it
    // would be drawn over the outline.
    renderer.flush();
    renderer.display()->drawTriangles(vertices, indices, 0, engine::Blend::Premultiplied);
}

void drawOutlines(engine::Renderer& renderer, engine::Scene* scene) {
    if (!scene || !scene->physicsWorld()) {
        return;
    }
    for (const auto& outline : scene->physicsWorld()->outlines()) {
        // Joins neighbouring points only: a closed shape must repeat its first point. Writing the
        // test as i + 1 also keeps an empty outline from wrapping around.
        for (size_t i = 0; i + 1 < outline.size(); ++i) {
            segment(renderer, outline[i], outline[i + 1]);
        }
    }
}

bool savePng(const engine::Image& image, const std::string& file, std::string* error) {
    std::vector<uint8_t> straight(image.pixels);
    for (size_t i = 0; i + 3 < straight.size(); i += 4) {
        uint8_t alpha = straight[i + 3];
        // PNG holds straight alpha, so the premultiplication is undone: a channel of 64 at alpha
        // 128 becomes 64 * 255 / 128 = 127. Alpha 0 would divide by zero and 255 changes nothing,
        // so both are skipped; the cap catches channels brighter than their alpha.
        for (size_t c = 0; c < 3 && alpha > 0 && alpha < 255; ++c) {
            straight[i + c] = uint8_t(std::min(255, straight[i + c] * 255 / alpha));
        }
    }
    // The surface borrows the pixels of the vector, which must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) {
        *error = std::string("cannot write ") + file + " (" + SDL_GetError() + ")";
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

std::unique_ptr<Camera> Camera::open(int width, int height, std::string* error) {
    auto window = openAnyWindow(width, height, error);
    if (!window) {
        return nullptr;
    }
    std::unique_ptr<Camera> camera(new Camera(std::move(window), width, height));
    if (!camera->display_->ok()) {
        *error = camera->display_->error();
        return nullptr;
    }
    return camera;
}

// The window is declared before the display, so it is built first and destroyed last; the
// display's OpenGL calls need its context.
Camera::Camera(std::unique_ptr<engine::GlWindow> window, int width, int height)
    : window_(std::move(window)), display_(std::make_unique<engine::GlDisplay>()) {
    int pixelWidth = width, pixelHeight = height;
    window_->pixelSize(&pixelWidth, &pixelHeight);
    display_->setFrameArea(0, 0, pixelWidth, pixelHeight);
}

// Without a running scene the picture is only the opaque black background. The pixels are read
// after the renderer has ended the frame, when all batches have been handed over.
int Camera::shoot(const std::string& file, bool bodies, std::string* error) {
    auto& director = engine::director();
    engine::Renderer& renderer = director.renderer();
    renderer.begin(display_.get(), director.visibleSize(), director.windowSize(),
                   engine::Color4F{0, 0, 0, 1});
    if (engine::Scene* scene = director.runningScene()) {
        renderer.drawTree(scene, engine::Affine{});
        if (bodies) {
            renderer.flush();
            drawOutlines(renderer, scene);
        }
    }
    renderer.end();
    int calls = display_->drawCalls();
    engine::Image image = display_->readPixels();
    return savePng(image, file, error) ? calls : -1;
}

}  // namespace drive
