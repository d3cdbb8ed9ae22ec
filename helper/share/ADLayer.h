// The cross-promotion overlay: the downloaded picture over a dimmed window, with a close and an
// open button; it swallows every touch, and a tap on the picture opens the store when allowed.
#pragma once

#include <memory>
#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

class ADLayer : public engine::LayerColor {
public:
    static ADLayer* create() { return engine::create<ADLayer>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

    void showADImage();
    void open();
    void close();
    engine::Size shownSize() const { return shownSize_; }

private:
    bool touched(const engine::Touch& touch);

    engine::Size shownSize_;
    std::string picturePath_;
    std::shared_ptr<engine::TouchListener> listener_;
};
