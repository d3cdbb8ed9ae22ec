/*
 * Shows or hides one digit label centred on a ring picture. Emptying a slot clears the flag and
 * hides the label but leaves the old digit stored, so ask isFilled() before using getDigit().
 */
#include "Classes/scene/FriendCode/FCFilledNumberNode.h"

#include "Classes/scene/SceneBase/VKLabel.h"

namespace {

constexpr float kDigitHeight = 150;

}  // namespace

bool FCFilledNumberNode::init() {
    engine::Sprite::init("btn_circleframe.png");
    label_ = VKLabel::create(VKLabelType::Score, kDigitHeight);
    label_->setPosition(contentSize().width / 2, contentSize().height / 2);
    label_->setVisible(false);
    addChild(label_);
    return true;
}

void FCFilledNumberNode::fill(int digit) {
    digit_ = digit;
    filled_ = true;
    label_->setNumber(digit);
    label_->setVisible(true);
}

void FCFilledNumberNode::empty() {
    filled_ = false;
    label_->setVisible(false);
}
