/*
 * Plays the button sound and runs the stored function on a tap, ignoring taps while the last built
 * AvatarLayer's carousel scrolls.
 */
#include "Classes/scene/HeroBtnBase.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/AvatarLayer.h"
#include "Classes/view/ScrollSelectLayer.h"
#include "engine/scene/Sprite.h"

bool HeroBtnBase::init(const std::string& picture) {
    // Each state has its own sprite, and the menu callback stays empty because activate runs func_
    // instead.
    return MenuItemSprite::init(engine::Sprite::create(picture), engine::Sprite::create(picture),
                                engine::Sprite::create(picture), {});
}

void HeroBtnBase::activate() {
    AvatarLayer* dialog = AvatarLayer::lastBuilt();
    if (dialog && dialog->getScrollSelectLayer() && dialog->getScrollSelectLayer()->getScrolling()) {
        return;  // a card that is still moving into place takes no tap
    }
    MusicManager::getInstance()->playEffect(EffectType::Button);
    if (func_) {
        func_();
    }
}
