/*
 * Builds a menu item that shows one picture in all its states and animates its size on press and
 * release. Both animations aim at a size derived from the inherited initScale_, not from the
 * current scale, so repeated taps cannot make the button creep larger. The optional caption is a
 * child, so it scales along with the button.
 */
#include "Classes/view/VKScaleButton.h"

#include "Classes/util/Language.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

constexpr uint8_t kDisabledOpacity = 50;
constexpr float kPressedScale = 1.2f;
constexpr float kPressTime = 0.1f;
constexpr float kCaptionSize = 80;
constexpr float kCaptionGap = 10;

}  // namespace

VKScaleButton* VKScaleButton::create(const std::string& image, Callback callback) {
    auto* button = new VKScaleButton();
    button->autorelease();
    button->init(image, std::move(callback));
    return button;
}

bool VKScaleButton::init(const std::string& image, Callback callback) {
    engine::Sprite* disabled = engine::Sprite::create(image);
    disabled->setOpacity(kDisabledOpacity);
    return MenuItemSprite::init(engine::Sprite::create(image), engine::Sprite::create(image), disabled,
                                std::move(callback));
}

void VKScaleButton::addDorvinText(const std::string& image, const std::string& text) {
    engine::Node* caption = nullptr;
    if (engine::findPicture(image)) {
        caption = engine::Sprite::create(image);
    } else {
        bool chinese = deviceLanguage() == Language::Chinese;
        engine::Label* label =
            engine::Label::createWithTTF(text, chinese ? "cn_content.ttf" : "en_content.ttf", kCaptionSize);
        label->setColor({0, 0, 0});
        caption = label;
    }
    // The caption's centre lies the gap plus half its height below the button's lower edge: at a
    // height of 80 that is -10 - 40 = -50.
    caption->setPosition(contentSize().width * 0.5f, -kCaptionGap - caption->contentSize().height * 0.5f);
    addChild(caption);
}

std::string VKScaleButton::getTagString() {
    return tagString_;
}

void VKScaleButton::setTagString(std::string tag) {
    tagString_ = std::move(tag);
}

void VKScaleButton::selected() {
    MenuItemSprite::selected();
    // A release animation may still be running and would write the scale as well; this stops every
    // other action on the button too.
    stopAllActions();
    run(engine::scaleTo(kPressTime, initScale_ * kPressedScale));
}

void VKScaleButton::unselected() {
    MenuItemSprite::unselected();
    stopAllActions();
    run(engine::scaleTo(kPressTime, initScale_));
}
