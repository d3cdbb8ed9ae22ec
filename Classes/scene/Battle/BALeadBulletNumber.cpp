/*
 * Keeps a count and its label in step: each change of number_ is followed by show, and between
 * start and stop a timer adds one every second.
 */
#include "Classes/scene/Battle/BALeadBulletNumber.h"

#include "Classes/scene/SceneBase/VKLabel.h"

namespace {

constexpr float kGainInterval = 1;

}  // namespace

bool BALeadBulletNumber::init() {
    label_ = VKLabel::create(VKLabelType::Score, kDigitHeight);
    addChild(label_);
    setVisible(false);
    show();
    return true;
}

void BALeadBulletNumber::start() {
    setVisible(true);
    schedule(&BALeadBulletNumber::addBullet, kGainInterval);
}

void BALeadBulletNumber::stop() {
    setVisible(false);
    clear();
    unschedule(&BALeadBulletNumber::addBullet);
}

void BALeadBulletNumber::clear() {
    number_ = 0;
    show();
}

void BALeadBulletNumber::minusBullet() {
    // At zero nothing is taken off, so the count never goes negative.
    if (!isEmpty()) {
        --number_;
        show();
    }
}

void BALeadBulletNumber::addBullet(float) {
    ++number_;
    show();
}

void BALeadBulletNumber::show() {
    label_->setNumber(number_);
}
