/*
 * Runs the program on one thread: take the waiting events, wait until a frame is due, advance the
 * stage by the time passed, draw, and present if something was drawn. Events arrive in run() and
 * also during the wait, and both pass them to handle(), which may change the flags that steer the
 * loop. The time of the last frame and whether it was presented decide how long the next one
 * waits.
 */
#include "platform/desktop/MainLoop.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr double kGameRate = 60;
constexpr int kFastDisplay = 65;  // Hz: above this, frames are paced by the clock

double seconds(Uint64 ticks) {
    return double(ticks) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

int MainLoop::run() {
    SDL_DisplayMode mode;
    // A negative index means the display is unknown, and the first one is then asked. A synced 60
    // Hz display paces the frames itself; a 144 Hz one leaves it to the clock.
    int index = SDL_GetWindowDisplayIndex(window_.sdl());
    // Without sync to the display, or on a fast one, the clock paces the frames.
    paceByTimer_ = SDL_GL_GetSwapInterval() == 0 ||
                   SDL_GetCurrentDisplayMode(std::max(index, 0), &mode) != 0 || mode.refresh_rate == 0 ||
                   mode.refresh_rate > kFastDisplay;
    relayout();
    application_.launch();
    // Taken after the launch, so that loading time does not count in the first step.
    last_ = SDL_GetPerformanceCounter();
    while (running_) {
        SDL_Event event;
        if (background_) {
            // Nothing to draw: sleep until the window comes back.
            if (SDL_WaitEvent(&event)) {
                handle(event);
            }
            continue;
        }
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        // The events just handled may have ended the loop or sent it to the background.
        if (running_ && !background_) {
            frame();
        }
    }
    return 0;
}

void MainLoop::frame() {
    waitForNextFrame();
    // Read after the wait, so the step includes it; the same value is kept as last_, so drawing
    // time falls into the next step and none is lost.
    Uint64 now = SDL_GetPerformanceCounter();
    stage_.advance(seconds(now - last_));
    last_ = now;
    display_.setFrameArea(area_.x, area_.y, pixelWidth_, pixelHeight_);
    stage_.draw();
    swapped_ = frames_.takeDrawn();
    if (swapped_) {
        window_.present();
        ++presented_;
    }
}

// With sync to a 60 Hz display the swap of the last frame has waited; otherwise, and after a
// frame with nothing new to present, the thread sleeps (while still taking events) until a game
// frame is due.
void MainLoop::waitForNextFrame() {
    if (!paceByTimer_ && swapped_) {
        return;
    }
    double due = seconds(last_) + 1 / kGameRate;
    for (double left = due - seconds(SDL_GetPerformanceCounter()); left > 0.0005 && running_;
         left = due - seconds(SDL_GetPerformanceCounter())) {
        SDL_Event event;
        // Whole milliseconds only: 16.7 ms left waits 16, then 0.7 waits 1. Without the minimum of
        // 1 the rest would be spent polling without sleep. An event ends the wait early, and the
        // loop then works out anew what is left.
        if (SDL_WaitEventTimeout(&event, std::max(1, int(left * 1000)))) {
            handle(event);
        }
        if (background_) {
            return;
        }
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                stage_.back();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under this id; they arrive as finger events
            // too and would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                // Motion is passed on whether or not a button is held.
                mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            }
            break;
        case SDL_FINGERDOWN:
            finger(TouchPhase::Began, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(TouchPhase::Moved, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(TouchPhase::Ended, event.tfinger);
            break;
        default:
            break;
    }
}

void MainLoop::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The redraw is requested first, so a frame follows even if the stage itself has not
            // changed.
            frames_.redraw();
            enterForeground();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            frames_.redraw();  // the window's picture is lost
            break;
        // SDL sends this for every change of size, whether by the user or by the program.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            frames_.redraw();
            relayout();
            break;
        // From here on the release of a held button may not reach the window, so touches are cut
        // now.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_LEAVE:
            cutTouches();
            break;
        default:
            break;
    }
}

}  // namespace desktop
