// A desktop window with an OpenGL ES 3.0 context, made through SDL. The desktop program,
// the benchmark and the renderer's tests all open their windows here.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Tumblewick";
    int width = 540;  // in screen coordinates; the drawable may hold more pixels
    int height = 960;
    bool resizable = false;
    bool hidden = false;
    bool vsync = true;
};

class GlWindow {
public:
    /// Opens the window and its context; on failure, error() says what went wrong and what to do.
    static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string* error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    /// The drawable's size in pixels, larger than the window's on high-density displays.
    void pixelSize(int* width, int* height) const;
    void present();
    void setVsync(bool on);

private:
    GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace engine
