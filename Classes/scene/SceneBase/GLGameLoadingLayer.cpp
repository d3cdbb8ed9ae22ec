/*
 * Builds the loading screen first, runs the given work from a timer, and books its own removal
 * once that work has returned.
 */
#include "Classes/scene/SceneBase/GLGameLoadingLayer.h"

#include "Classes/scene/ScreenText.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kTextSize = 200;
constexpr const char* kLoadKey = "GlGameLoading";

}  // namespace

bool GLGameLoadingLayer::init(std::function<void()> load) {
    // Calling an empty function would throw later, from the timer, so it is refused here before
    // anything is built.
    if (!engine::check(bool(load), "init")) {
        return false;
    }
    BaseLayer::init();
    load_ = std::move(load);
    addVarBgAndViews();
    addSunLight();
    engine::Size window = engine::director().visibleSize();
    auto* text = engine::Label::createWithTTF("LOADING...", "en_content.ttf", kTextSize);
    text->setColor(kInkColour);  // on the pale paper
    text->setPosition(window.width / 2, window.height / 2);
    addChild(text);
    scheduleOnce(
        kLoadKey, [this](float) { this->load(); }, kLoadDelay);
    return true;
}

void GLGameLoadingLayer::load() {
    load_();
    // Booked after the work returns, so the layer is still there while it runs.
    scheduleOnce(
        kLoadKey, [this](float) { removeFromParent(); }, kStayAfter);
}
