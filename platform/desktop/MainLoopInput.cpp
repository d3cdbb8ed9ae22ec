// Touches, the background and the layout of the desktop main loop.
#include "platform/desktop/MainLoop.h"

namespace desktop {

void MainLoop::mouse(TouchPhase phase, int x, int y) {
    if (phase == TouchPhase::Moved && !mouseDown_) {
        return;
    }
    if (phase == TouchPhase::Began) {
        mouseDown_ = true;
    }
    if (phase == TouchPhase::Ended) {
        mouseDown_ = false;
    }
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_.sdl(), &windowWidth, &windowHeight);
    float ratioX = float(pixelWidth_) / float(windowWidth),
          ratioY = float(pixelHeight_) / float(windowHeight);
    mouseX_ = float(x) * ratioX;
    mouseY_ = float(y) * ratioY;
    touchAt(phase, 0, mouseX_, mouseY_);
}

void MainLoop::finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    auto found = fingers_.find(event.fingerId);
    if (phase == TouchPhase::Began && found == fingers_.end()) {
        found = fingers_.emplace(event.fingerId, Finger{nextFinger_++, 0, 0}).first;
    }
    if (found == fingers_.end()) {
        return;
    }
    Finger& f = found->second;
    f.x = event.x * float(pixelWidth_);
    f.y = event.y * float(pixelHeight_);
    touchAt(phase, f.id, f.x, f.y);
    if (phase == TouchPhase::Ended) {
        fingers_.erase(found);
    }
}

// Window pixels from the top left to the game area's, which sits between the bars.
void MainLoop::touchAt(TouchPhase phase, int finger, float pixelX, float pixelY) {
    float top = float(pixelHeight_ - area_.y - area_.height);
    stage_.touch(phase, finger, pixelX - float(area_.x), pixelY - top);
}

void MainLoop::cutTouches() {
    if (mouseDown_) {
        touchAt(TouchPhase::Cancelled, 0, mouseX_, mouseY_);
    }
    mouseDown_ = false;
    for (auto& [sdlId, f] : fingers_) {
        touchAt(TouchPhase::Cancelled, f.id, f.x, f.y);
    }
    fingers_.clear();
}

void MainLoop::enterBackground() {
    if (background_) {
        return;
    }
    cutTouches();
    background_ = true;
    application_.background();
    audio_.pauseAll();
}

void MainLoop::enterForeground() {
    if (!background_) {
        return;
    }
    background_ = false;
    audio_.resumeAll();
    application_.foreground();
    last_ = SDL_GetPerformanceCounter();  // the time away is not played
}

// Screens are laid out once, for the shape of the first window: a window resized later shows
// them whole, scaled, with bars, rather than cut off.
void MainLoop::relayout() {
    window_.pixelSize(&pixelWidth_, &pixelHeight_);
    if (aspect_ == 0) {
        aspect_ = gameAspect(pixelWidth_, pixelHeight_);
    }
    area_ = gameArea(pixelWidth_, pixelHeight_, aspect_);
    stage_.resize(area_.width, area_.height);
}

}  // namespace desktop
