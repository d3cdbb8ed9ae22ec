// What the main loop drives: the engine's frames, drawing and input, in the game area's
// pixels. The window and its events stay on the platform's side of this line.
#pragma once

namespace desktop {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Stage {
public:
    virtual ~Stage() = default;

    /// The game area changed size (pixels); also called once before the first frame.
    virtual void resize(int pixelWidth, int pixelHeight) = 0;
    /// Real time since the last call; the engine turns it into fixed frames.
    virtual void advance(double seconds) = 0;
    /// Draws the current frame on the display.
    virtual void draw() = 0;
    /// A finger in the game area's pixels from the top left; the mouse is finger 0.
    virtual void touch(TouchPhase phase, int finger, float x, float y) = 0;
    virtual void back() = 0;
};

}  // namespace desktop
