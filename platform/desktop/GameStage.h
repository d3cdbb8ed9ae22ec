// The stage of the real game: the engine's frames, drawing and input, in the game area's
// pixels.
#pragma once

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "platform/desktop/Stage.h"

namespace desktop {

class GameStage final : public Stage {
public:
    // The main loop draws once a frame through draw(); the director's own drawing after its
    // steps would draw every frame twice.
    GameStage() { engine::director().setDrawing(false); }

    void resize(int pixelWidth, int pixelHeight) override {
        engine::director().setWindowSize({float(pixelWidth), float(pixelHeight)});
    }
    void advance(double seconds) override { engine::director().advance(seconds); }
    void draw() override { engine::director().draw(); }
    void touch(TouchPhase phase, int finger, float x, float y) override {
        engine::director().events().touch(toEngine(phase), finger, engine::director().toDesign({x, y}));
    }
    void back() override { engine::director().events().backKey(); }

private:
    static engine::TouchPhase toEngine(TouchPhase phase) {
        switch (phase) {
            case TouchPhase::Began:
                return engine::TouchPhase::Began;
            case TouchPhase::Moved:
                return engine::TouchPhase::Moved;
            case TouchPhase::Ended:
                return engine::TouchPhase::Ended;
            default:
                return engine::TouchPhase::Cancelled;
        }
    }
};

}  // namespace desktop
