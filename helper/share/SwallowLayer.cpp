/*
 * Takes touches through a listener that exists only between onEnter() and onExit(), since its
 * callback holds a bare pointer to the layer. init() prepares the dimming and the closing
 * rectangle, which keeps the window size of that moment.
 */
#include "helper/share/SwallowLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {
constexpr uint8_t kDimming = 100;
}

bool SwallowLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    closesOnTouch_ = true;
    engine::Size window = engine::director().visibleSize();
    closing_ = {0, 0, window.width, window.height};
    addChild(engine::LayerColor::create({0, 0, 0, kDimming}));
    return true;
}

void SwallowLayer::onEnter() {
    Layer::onEnter();
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) { return touched(touch); };
}

void SwallowLayer::onExit() {
    // The dispatcher needs the handle to find the listener, so it is removed there before the
    // handle is dropped.
    engine::director().events().remove(listener_);
    listener_.reset();
    Layer::onExit();
}

void SwallowLayer::show() {
    if (engine::Scene* running = engine::director().runningScene()) {
        running->addChild(this);
    }
}

void SwallowLayer::hide() {
    removeFromParent();
}

bool SwallowLayer::touched(const engine::Touch& touch) {
    if (closesOnTouch_ && closing_.contains(touch.location)) {
        // Removal may release the layer, so nothing of it is read after this call.
        hide();
    }
    return true;  // nothing passes below
}
