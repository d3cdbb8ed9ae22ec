// The headless harness: the director with the headless display, silent audio, a store in
// memory, a fixed clock and seed; frames run on demand and input is injected in design units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Director.h"
#include "engine/io/MemoryStore.h"
#include "engine/render/HeadlessDisplay.h"
#include "engine/render/SoftwareDisplay.h"

namespace engine {
class Scene;
}

namespace harness {

struct Options {
    int width = 540, height = 960;  // window pixels
    float designHeight = 1920;
    long seed = 1;
    int64_t clockMs = 1'700'000'000'000;
    engine::Language language = engine::Language::English;
    bool draw = false;    // draw every frame (tests of drawing)
    bool pixels = false;  // draw in memory, pixel by pixel, instead of keeping sizes only
};

/// What shows: a sprite or label by its world centre and size, in draw order.
struct Shown {
    std::string picture, text;  // one of the two
    float x, y, w, h;
};

class Harness {
public:
    explicit Harness(Options options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void run(engine::Scene* scene);
    /// Runs frames; the clock advances with them.
    void frames(int count = 1);
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    void tap(float x, float y);
    void back();
    void background();
    void foreground();
    void accelerate(double x, double y, double z);

    std::vector<Shown> shown();
    /// Draws one frame and returns its draw calls.
    int drawFrame();
    /// Draws one frame (with physics outlines if asked) and reads it back from the display.
    /// The headless display keeps no pixels: ask for Options::pixels, or install a real
    /// display with useDisplay().
    engine::Image screenshot(bool bodies = false);
    void useDisplay(engine::Display* display) { director().setDisplay(display); }

    engine::Director& director() { return engine::Director::instance(); }
    engine::HeadlessDisplay& display() { return display_; }
    engine::Display& activeDisplay() { return *director().display(); }
    engine::MemoryStore& store() { return store_; }
    int64_t clock() const { return clock_; }

private:
    Options options_;
    engine::HeadlessDisplay display_;
    engine::SoftwareDisplay software_;
    engine::SilentAudio audio_;
    engine::MemoryStore store_;
    int64_t clock_;
    int64_t ran_ = 0;  // frames run, for the clock
};

}  // namespace harness
