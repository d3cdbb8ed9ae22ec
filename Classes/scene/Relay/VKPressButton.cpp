/*
 * Hooks two functions to a menu item's selected and unselected states, with the press's answer
 * deciding whether the release runs.
 */
#include "Classes/scene/Relay/VKPressButton.h"

#include "engine/scene/Sprite.h"

bool VKPressButton::init(const std::string& normal, const std::string& selected, Press press, Press release) {
    press_ = std::move(press);
    release_ = std::move(release);
    lastPress_ = false;
    return MenuItemSprite::init(engine::Sprite::create(normal), engine::Sprite::create(selected),
                                engine::Sprite::create(normal), {});
}

void VKPressButton::selected() {
    MenuItemSprite::selected();
    // With no press function lastPress_ stays false, so the release function never runs either.
    if (press_) {
        lastPress_ = press_();
    }
}

void VKPressButton::unselected() {
    MenuItemSprite::unselected();
    if (release_ && lastPress_) {
        release_();
    }
}
