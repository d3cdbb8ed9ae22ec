/*
 * Builds a ring button with a centred digit label; a tap passes the digit stored at init to the
 * callback, if one was given.
 */
#include "Classes/scene/FriendCode/FCSelectedNumberButton.h"

#include "Classes/scene/SceneBase/VKLabel.h"

namespace {

constexpr float kDigitHeight = 150;
constexpr float kRestScale = 0.7f;

}  // namespace

bool FCSelectedNumberButton::init(int digit, DigitCallback onDigit) {
    digit_ = digit;
    onDigit_ = std::move(onDigit);
    // The base init comes before the label because the ring's size is needed to centre it.
    VKScaleButton::init("btn_circleframe.png", [this](engine::MenuItem*) {
        if (onDigit_) {
            onDigit_(digit_);
        }
    });
    label_ = VKLabel::create(VKLabelType::Score, kDigitHeight);
    label_->setNumber(digit);
    label_->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(label_);
    initScale(kRestScale);
    return true;
}
