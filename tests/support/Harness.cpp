/*
 * Stands in for the platform around the engine: it installs its own display, audio, store, clock
 * and seed in the engine's global objects, and takes them out again when destroyed. Between those
 * two points frames run only when asked for, and input goes straight to the director's event
 * dispatcher. Because all of that state is global, only one harness can be in use at a time.
 */
#include "tests/support/Harness.h"

#include "Classes/util/Singleton.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/Shown.h"

namespace harness {

using namespace engine;

Harness::Harness(Options options) : options_(options), clock_(options.clockMs) {
    Director& d = director();
    d.reset();
    // The game's singletons are made again on their first use, as in a new process.
    singleton::dropAll();
    // The cast gives both arms of the choice a common pointer type, as the two displays are
    // different classes.
    d.setDisplay(options.pixels ? static_cast<Display*>(&software_) : &display_);
    d.setDrawing(options.draw);
    d.setLanguage(options.language);
    d.setWindowSize(Size(float(options.width), float(options.height)));
    // Only the height is fixed; the width follows the window's shape. A 540 x 960 window with a
    // design height of 1920 gets a canvas 1080 wide.
    d.setDesignResolution(Size(0, options.designHeight), ResolutionPolicy::FixedHeight);
    AudioEngine::instance().setBackend(&audio_);
    setKeyValueStore(&store_);
    setWallClock([this] { return clock_; });
    seedRandom(options.seed);
}

Harness::~Harness() {
    Director& d = director();
    d.events().cutOffTouches();
    d.reset();
    // What the singletons keep (pooled sprites, their textures) goes while its display is here.
    singleton::dropAll();
    // Cached textures belong to this display.
    AnimationCache::instance().clear();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    Texture::setDefaultPixelFormat(PixelFormat::RGBA8888);
    // Lets go of all that, and of the actions of the nodes freed with it, before the display goes.
    d.reset();
    // The members are destroyed after this body, so the engine must drop its pointers to them
    // here. The wall clock's lambda holds `this` and has to go as well.
    d.setDisplay(nullptr);
    AudioEngine::instance().setBackend(nullptr);
    setKeyValueStore(nullptr);
    setWallClock({});
}

void Harness::run(Scene* scene) {
    director().runWithScene(scene);
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A frame asked for while paused is used up without a step, and the clock stands still
        // with it.
        if (director().isPaused()) {
            continue;
        }
        director().step();
        ++ran_;
        // Worked out from the total, so the rounding never adds up: 1 frame gives 16 ms, 3 give 50
        // and 60 give exactly 1000. Adding 16 each time would reach only 960.
        clock_ = options_.clockMs + ran_ * 1000 / 60;
        if (options_.draw) {
            director().draw();
        }
    }
}

void Harness::down(float x, float y, int finger) {
    director().events().touch(TouchPhase::Began, finger, {x, y});
}
void Harness::move(float x, float y, int finger) {
    director().events().touch(TouchPhase::Moved, finger, {x, y});
}
void Harness::up(float x, float y, int finger) {
    director().events().touch(TouchPhase::Ended, finger, {x, y});
}

// Two frames pass between press and release, but none after it, so the caller runs frames to see
// what the release sets off.
void Harness::tap(float x, float y) {
    down(x, y);
    frames(2);
    up(x, y);
}

void Harness::back() {
    director().events().backKey();
}

void Harness::background() {
    director().enterBackground();
}
void Harness::foreground() {
    director().enterForeground();
}

void Harness::accelerate(double x, double y, double z) {
    director().events().acceleration(Acceleration{x, y, z, double(clock_) / 1000});
}

Image Harness::screenshot(bool bodies) {
    director().setDrawBodies(bodies);
    director().draw();
    // Switched off again, or later frames would go on drawing the outlines.
    director().setDrawBodies(false);
    return activeDisplay().readPixels();
}

std::vector<Shown> Harness::shown() {
    return listShown();
}

int Harness::drawFrame() {
    director().draw();
    return activeDisplay().drawCalls();
}

}  // namespace harness
