// The freeze while an advertisement video plays: `show` switches all input off and pauses the
// music, `hide` undoes both. Its dimming layer, which swallows touches, has no creating
// operation of its own.
#pragma once

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

class GrayDialog : public engine::Layer {
public:
    /// The delay is not used. A second call while frozen does nothing.
    static void show(float delay);
    /// Nothing unless frozen.
    static void hide();
    static bool isFrozen() { return frozen_; }

    bool init();
    void onEnter() override;
    void onExit() override;
    ~GrayDialog() override;

private:
    static inline bool frozen_ = false;
    std::shared_ptr<engine::TouchListener> listener_;
};
