/*
 * Plays the button sound and opens the friend-code dialog when tapped, and listens for the event
 * that removes the button from its parent.
 */
#include "Classes/scene/FriendCode/FriendCodeButton.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/FriendCode/FriendCodeLayer.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kPicture = "btn_fcinvite.png";

}  // namespace

bool FriendCodeButton::init() {
    // The same picture serves all three button states, so its look does not change while pressed.
    MenuItemSprite::init(engine::Sprite::create(kPicture), engine::Sprite::create(kPicture),
                         engine::Sprite::create(kPicture), [](engine::MenuItem*) {
                             MusicManager::getInstance()->playEffect(EffectType::Button);
                             if (FriendCodeLayer* dialog = FriendCodeLayer::create()) {
                                 dialog->runEnter(EnterType::Immediately);
                             }
                         });
    engine::NotificationCenter::instance().add(this, "EVENT_FRIENDCODE_FULL",
                                               [this](engine::Object*) { removeFromParent(); });
    return true;
}

FriendCodeButton::~FriendCodeButton() {
    // The observer's callback holds a bare this, so it must be gone before the button is.
    engine::NotificationCenter::instance().removeAll(this);
}
