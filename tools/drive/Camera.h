// drive's real renderer: an invisible OpenGL ES window whose display the game draws on, so
// that `shot` can read back what a player would see.
#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/GlDisplay.h"
#include "engine/render/gl/GlWindow.h"

namespace drive {

class Camera {
public:
    /// A window of the given pixels: SDL's offscreen driver when it can, else an X server
    /// (the one in DISPLAY, or a private Xvfb). Null with the reason when neither works.
    static std::unique_ptr<Camera> open(int width, int height, std::string* error);

    engine::Display& display() { return *display_; }
    /// Draws the running scene, with physics outlines if asked, into a PNG; the draw calls,
    /// or -1 with the reason.
    int shoot(const std::string& file, bool bodies, std::string* error);

private:
    Camera(std::unique_ptr<engine::GlWindow> window, int width, int height);

    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<engine::GlDisplay> display_;
};

}  // namespace drive
