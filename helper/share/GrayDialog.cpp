/*
 * Freezes the game during a video by switching input off and posting a music pause, and undoes
 * both on hide. The static frozen_ is shared by all callers, so repeated shows need just one hide,
 * and a hide without a show posts nothing.
 */
#include "helper/share/GrayDialog.h"

#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"

namespace {
constexpr uint8_t kDimming = 100;
}

void GrayDialog::show(float /*delay*/) {
    if (frozen_) {
        return;
    }
    frozen_ = true;
    engine::director().events().setEnabled(false);
    engine::NotificationCenter::instance().post("EVENT_PAUSE_MUSIC");
}

void GrayDialog::hide() {
    if (!frozen_) {
        return;
    }
    frozen_ = false;
    engine::director().events().setEnabled(true);
    engine::NotificationCenter::instance().post("EVENT_RESUME_MUSIC");
}

bool GrayDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    addChild(engine::LayerColor::create({0, 0, 0, kDimming}));
    return true;
}

void GrayDialog::onEnter() {
    Layer::onEnter();
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [](engine::Touch&) { return true; };
}

void GrayDialog::onExit() {
    // Drops whatever was registered under this layer, whose onBegan claims every touch.
    engine::director().events().removeAll(this);
    listener_.reset();
    Layer::onExit();
}

// Clearing the flag alone would leave the input off for good.
GrayDialog::~GrayDialog() {
    // Does nothing when no freeze is active.
    hide();
}
