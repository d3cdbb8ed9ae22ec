/*
 * Shows the promotion picture with two buttons over a dimmed window. init schedules showADImage,
 * which takes the path from ADHelper, fits the picture and stores its shown size; touched later
 * uses that size to tell whether a tap hit the picture. The touch listener exists only between
 * onEnter and onExit. Both open and close end by removing the layer.
 */
#include "helper/share/ADLayer.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "helper/PlatformUtil.h"
#include "helper/share/ADHelper.h"

namespace {

constexpr uint8_t kDimming = 180;
constexpr float kShowDelay = 0.01f;
constexpr float kFill = 0.85f;  // of the window, at most, for the picture
constexpr float kButtonScale = 2;
constexpr float kButtonInset = 100;  // from the picture's bottom corners

engine::MenuItemSprite* button(const char* picture, engine::MenuItem::Callback callback) {
    auto* item = engine::MenuItemSprite::create(engine::Sprite::create(picture),
                                                engine::Sprite::create(picture), std::move(callback));
    item->setScale(kButtonScale);
    return item;
}

}  // namespace

bool ADLayer::init() {
    if (!LayerColor::init({0, 0, 0, kDimming})) {
        return false;
    }
    scheduleOnce(
        "ADLayer::init", [this](float) { showADImage(); }, kShowDelay);
    return true;
}

void ADLayer::onEnter() {
    LayerColor::onEnter();
    listener_ = engine::director().events().addTouchListener(this, true);
    // The callback holds a bare pointer to the layer, so onExit has to take the listener out of
    // the dispatcher.
    listener_->onBegan = [this](engine::Touch& touch) { return touched(touch); };
}

void ADLayer::onExit() {
    engine::director().events().remove(listener_);
    listener_.reset();
    // Empty when the layer leaves before the delayed showADImage has run, and then there is
    // nothing to drop.
    if (!picturePath_.empty()) {
        // Shown once: its pixels need not stay in memory for the rest of the run.
        engine::TextureCache::instance().add(picturePath_, nullptr);
    }
    LayerColor::onExit();
}

void ADLayer::showADImage() {
    auto started = std::chrono::steady_clock::now();
    PlatformUtil::getInstance()->event("展示内推");
    engine::Size window = engine::director().visibleSize();
    engine::Vec2 centre{window.width / 2, window.height / 2};
    // Keeps its own copy, so onExit drops the right texture even if ADHelper has moved on to
    // another request.
    picturePath_ = ADHelper::getInstance()->picturePath();
    engine::Sprite* picture = engine::Sprite::create(picturePath_);
    engine::Size size = picture->contentSize();
    // The smaller ratio keeps the whole picture within 85% of both sides, and small pictures are
    // enlarged too. In a 1000 x 2000 window a 500 x 500 picture gets min(1.7, 3.4) = 1.7 and is
    // shown at 850 x 850.
    float scale = std::min(kFill * window.width / size.width, kFill * window.height / size.height);
    picture->setScale(scale);
    picture->setPosition(centre);
    shownSize_ = size * scale;
    addChild(picture);
    // In the same example the bottom row is at 1000 - 425 + 100 = 675, with the buttons at x = 175
    // and x = 825.
    float bottom = centre.y - shownSize_.height / 2 + kButtonInset;
    auto* closing = button("ad_close.png", [this](engine::MenuItem*) { close(); });
    closing->setPosition(centre.x - shownSize_.width / 2 + kButtonInset, bottom);
    auto* opening = button("ad_validate.png", [this](engine::MenuItem*) {
        PlatformUtil::getInstance()->event("点击内推");
        open();
    });
    opening->setPosition(centre.x + shownSize_.width / 2 - kButtonInset, bottom);
    engine::Menu* menu = engine::Menu::create(closing, opening);
    // The buttons were placed in window coordinates, so any other menu position would shift them
    // off the picture's corners.
    menu->setPosition(0, 0);
    addChild(menu);
    auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    engine::logDebug("promotion shown in {} ms", took.count());
}

void ADLayer::open() {
    PlatformUtil::getInstance()->showapp(ADHelper::getInstance()->app());
    removeFromParent();
}

void ADLayer::close() {
    removeFromParent();
}

bool ADLayer::touched(const engine::Touch& touch) {
    engine::Size window = engine::director().visibleSize();
    // Rebuilds the rectangle showADImage filled, centred in the window: 850 x 850 in 1000 x 2000
    // starts at (75, 575).
    engine::Rect picture(window.width / 2 - shownSize_.width / 2, window.height / 2 - shownSize_.height / 2,
                         shownSize_.width, shownSize_.height);
    if (ADHelper::getInstance()->tapOpens() && picture.contains(touch.location)) {
        open();
    }
    // True for taps beside the picture as well, so the scene below does not react to them.
    return true;
}
