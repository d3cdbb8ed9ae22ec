// The game as the platform sees it: the host program creates the window, display, audio
// and store, then hands control to the application through these three moments.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Everything is set up: build and run the first scene.
    virtual void launch() = 0;
    /// The window went away (minimised, another app in front): hold time and sound.
    virtual void background() = 0;
    /// Back from the background.
    virtual void foreground() = 0;
};

}  // namespace engine
