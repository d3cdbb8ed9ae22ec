/*
 * Derives the rest scale once, at construction, and adds the sound to activation: a visible width
 * of 540 gives 540 / 1080 = 0.5. A later change of the visible size does not alter a button
 * already built.
 */
#include "Classes/view/MenuItemSpread.h"

#include "Classes/MusicManager.h"
#include "engine/core/Director.h"

namespace {

constexpr float kCanvasWidth = 1080;  // the width that buttons are drawn for

}  // namespace

MenuItemSpread::MenuItemSpread() : initScale_(engine::director().visibleSize().width / kCanvasWidth) {
    setScale(initScale_);
}

void MenuItemSpread::activate() {
    engine::MenuItemSprite::activate();
    MusicManager::getInstance()->playEffect(EffectType::Button);
}

float MenuItemSpread::getInitScale() {
    return initScale_;
}

void MenuItemSpread::setInitScale(float scale) {
    initScale_ = scale;
}

void MenuItemSpread::initScale(float scale) {
    initScale_ = scale;
    setScale(scale);
}
