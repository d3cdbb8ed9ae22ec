// A dimming layer over the running scene that takes every touch; a touch inside its closing
// rectangle (the whole window) closes it when it closes on touch.
#pragma once

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

class SwallowLayer : public engine::Layer {
public:
    static SwallowLayer* create() { return engine::create<SwallowLayer>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

    /// Puts the layer over the running scene.
    virtual void show();
    virtual void hide();

private:
    bool touched(const engine::Touch& touch);

    bool closesOnTouch_ = false;
    engine::Rect closing_;
    std::shared_ptr<engine::TouchListener> listener_;
};
