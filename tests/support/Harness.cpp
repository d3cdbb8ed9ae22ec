#include "tests/support/Harness.h"

#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "tests/support/Shown.h"

namespace harness {

using namespace engine;

Harness::Harness(Options options) : options_(options), clock_(options.clockMs) {
    Director& d = director();
    d.reset();
    d.setDisplay(&display_);
    d.setDrawing(options.draw);
    d.setLanguage(options.language);
    d.setWindowSize(Size(float(options.width), float(options.height)));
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
        if (director().isPaused()) continue;
        director().step();
        clock_ += 16;
        if (options_.draw) director().draw();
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

void Harness::tap(float x, float y) {
    down(x, y);
    frames(2);
    up(x, y);
}

void Harness::back() {
    director().events().backKey();
}

void Harness::background() {
    director().events().cutOffTouches();
    director().pause();
    AudioEngine::instance().pauseAll();
}

void Harness::foreground() {
    director().resume();
    AudioEngine::instance().resumeAll();
}

std::vector<Shown> Harness::shown() {
    return listShown();
}

int Harness::drawFrame() {
    director().draw();
    return display_.drawCalls();
}

}  // namespace harness
