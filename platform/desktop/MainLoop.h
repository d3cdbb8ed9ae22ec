// The desktop main loop: window events become touches, the back key and the background;
// frames are paced to the game's rate, with the thread asleep in between. A frame whose picture
// is the one on screen is neither drawn nor presented (see FrameRecorder).
#pragma once

#include <SDL.h>

#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Application.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/gl/GlDisplay.h"
#include "engine/render/gl/GlWindow.h"
#include "platform/desktop/Layout.h"
#include "platform/desktop/Stage.h"

namespace desktop {

class MainLoop {
public:
    /// The stage draws through `frames`, which stands in front of `display`.
    MainLoop(engine::GlWindow& window, engine::GlDisplay& display, engine::FrameRecorder& frames,
             engine::AudioBackend& audio, Stage& stage, engine::Application& application)
        : window_(window),
          display_(display),
          frames_(frames),
          audio_(audio),
          stage_(stage),
          application_(application) {}

    /// Runs until the window is closed; returns the exit status.
    int run();
    /// Pictures presented so far.
    long presented() const { return presented_; }

private:
    void handle(const SDL_Event& event);
    void windowEvent(const SDL_WindowEvent& event);
    void mouse(TouchPhase phase, int x, int y);
    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void touchAt(TouchPhase phase, int finger, float pixelX, float pixelY);
    void cutTouches();
    void enterBackground();
    void enterForeground();
    void relayout();
    void frame();
    void waitForNextFrame();

    engine::GlWindow& window_;
    engine::GlDisplay& display_;
    engine::FrameRecorder& frames_;
    engine::AudioBackend& audio_;
    Stage& stage_;
    engine::Application& application_;

    Area area_;
    float aspect_ = 0;  // the game area's width / height, fixed when the screens are first laid out
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool running_ = true;
    bool background_ = false;
    bool mouseDown_ = false;
    bool paceByTimer_ = false;  // displays faster than the game's rate
    bool swapped_ = false;      // the last frame was presented, and with sync the swap waited
    long presented_ = 0;
    struct Finger {
        int id;
        float x, y;  // window pixels, for a touch that is cut off
    };
    std::map<SDL_FingerID, Finger> fingers_;
    float mouseX_ = 0, mouseY_ = 0;
    int nextFinger_ = 1;
    Uint64 last_ = 0;
};

}  // namespace desktop
