/*
 * Turns the weight reported so far into a percentage and a picture number. init places the
 * picture, the sign and the digits once; after that addWeight alone changes what is shown.
 */
#include "Classes/scene/LoadingLogo.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/core/Director.h"

namespace {

constexpr float kDigitHeight = 100;
constexpr float kPercentGap = 30;     // from the window's centre line to the "%" sign
constexpr float kPercentAbove = 150;  // from the picture's top edge to the sign's middle

std::string pictureName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "loading%02d.png", index);
    return name;
}

}  // namespace

bool LoadingLogo::init(int totalWeight) {
    engine::Size window = engine::director().visibleSize();
    // At least 1, because addWeight divides by it.
    totalWeight_ = std::max(totalWeight, 1);
    picture_ = engine::Sprite::create(pictureName(1));
    picture_->setPosition({window.width / 2, window.height / 2});
    // Hidden until addWeight picks a frame, but created now because the sign's height is measured
    // from its size.
    picture_->setVisible(false);
    addChild(picture_);

    auto* sign = engine::Sprite::create("gl_percent.png");
    sign->setAnchor({0, 0.5f});
    sign->setPosition({window.width / 2 + kPercentGap,
                       picture_->positionY() + picture_->contentSize().height / 2 + kPercentAbove});
    addChild(sign);
    percent_ = VKLabel::create(VKLabelType::Black, kDigitHeight);
    percent_->setAnchor({1, 0.5f});
    percent_->setString("0");
    // Both share one point: the sign hangs to its right and the digits end at it, so longer
    // numbers grow to the left.
    percent_->setPosition(sign->position());
    addChild(percent_);
    sign->setScale(percent_->scaleX());
    return true;
}

void LoadingLogo::addWeight(int n) {
    weightReached_ += n;
    // Integer parts of the exact ratio, so that 3 of 15 shows 20 and picture 3.
    int reached = std::min(weightReached_, totalWeight_);
    // Multiplied before dividing, since 3 / 15 in integers would be 0.
    percent_->setNumber(reached * 100 / totalWeight_);
    // The pictures count from 1: with a total of 100, a weight of 5 gives 5 * 15 / 100 = 0, raised
    // to 1.
    int index = std::max(reached * pictureCount_ / totalWeight_, 1);
    picture_->setFrame(pictureName(index));
    picture_->setVisible(true);
}
