/*
 * Opens an SDL window together with its OpenGL ES context and shows finished frames. open starts
 * SDL's video if needed, sets the context attributes, then makes the window, the context and the
 * swap interval in that order, undoing the window if the context fails. The GlWindow owns both
 * handles, so objects that use the context must be destroyed before it.
 */
#include "engine/render/gl/GlWindow.h"

#include <SDL.h>

namespace engine {

namespace {

// SDL reads these attributes when it creates the window and context, so they must be set before
// either.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // GLX refuses an ES context unless the minor version is given too.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Eight stencil bits give the clipping masks one bit for each of their eight levels.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

Uint32 windowFlags(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, std::string* error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("cannot open a display (") + SDL_GetError() + "); run inside a desktop session";
        return nullptr;
    }
    requestContext();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, windowFlags(options));
    if (!window) {
        *error = std::string("cannot open an OpenGL ES 3.0 window (") + SDL_GetError() +
                 "); install the Mesa drivers (libgl1-mesa-dri) or update the graphics driver";
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        *error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() +
                 "); install the Mesa drivers (libgl1-mesa-dri) or update the graphics driver";
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GlWindow> result(new GlWindow(window, context));
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // this one.
    result->setVsync(options.vsync);
    return result;
}

// The context goes first, while its window still exists.
GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void GlWindow::pixelSize(int* width, int* height) const {
    SDL_GL_GetDrawableSize(window_, width, height);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::setVsync(bool on) {
    // Adaptive sync first; a driver without it falls back to plain sync.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) {
        return;
    }
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace engine
