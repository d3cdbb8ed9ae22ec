/*
 * Builds the toggle and runs it. A tap plays the button sound, flips the state, calls the callback
 * of the new state and then swaps the picture. The item itself gets an empty callback, so the two
 * stored ones are reached only through updateStatus().
 */
#include "Classes/view/CheckBox.h"

CheckBox* CheckBox::create(const std::string& onImage, const std::string& offImage,
                           const std::string& disabledImage, Callback onCallback, Callback offCallback) {
    auto* box = new CheckBox();
    if (!box->init(onImage, offImage, disabledImage, std::move(onCallback), std::move(offCallback))) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool CheckBox::init(const std::string& onImage, const std::string& offImage, const std::string& disabledImage,
                    Callback onCallback, Callback offCallback) {
    onSprite_ = engine::Sprite::create(onImage);
    offSprite_ = engine::Sprite::create(offImage);
    onCallback_ = std::move(onCallback);
    offCallback_ = std::move(offCallback);
    openStatus = true;
    canUnSelect_ = true;
    // The item gets sprites of its own because updateStatus() overwrites the normal one's frame;
    // sharing onSprite_ would lose the "on" picture at the first switch to off.
    return MenuItemSprite::init(engine::Sprite::create(onImage), engine::Sprite::create(onImage),
                                engine::Sprite::create(disabledImage), {});
}

bool CheckBox::getOpenStatus() {
    return openStatus;
}

// Changes the state alone: picture and callback wait for updateStatus().
void CheckBox::setOpenStatus(bool open) {
    openStatus = open;
}

bool CheckBox::getCanUnSelect() {
    return canUnSelect_;
}

void CheckBox::setCanUnSelect(bool canUnSelect) {
    canUnSelect_ = canUnSelect;
}

void CheckBox::updateStatus() {
    const Callback& callback = openStatus ? onCallback_ : offCallback_;
    if (callback) {
        callback(this);
    }
    auto* normal = static_cast<engine::Sprite*>(normalImage());
    // The state is read again here, so a callback that calls setOpenStatus() also decides the
    // picture.
    normal->setFrame((openStatus ? onSprite_ : offSprite_)->frame());
}

void CheckBox::activate() {
    MenuItemSpread::activate();
    // The sound has already played; a locked box can still be switched on, just not off.
    if (openStatus && !canUnSelect_) {
        return;
    }
    openStatus = !openStatus;
    updateStatus();
}
