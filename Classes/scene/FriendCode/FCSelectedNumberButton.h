// A digit key of the friend-code keypad: a ring with its digit that hands the digit on when
// tapped.
#pragma once

#include <functional>

#include "Classes/view/VKScaleButton.h"

class VKLabel;

class FCSelectedNumberButton : public VKScaleButton {
public:
    using DigitCallback = std::function<void(int)>;

    static FCSelectedNumberButton* create(int digit, DigitCallback onDigit) {
        return engine::create<FCSelectedNumberButton>(digit, std::move(onDigit));
    }
    bool init(int digit, DigitCallback onDigit);
    using VKScaleButton::init;

    int getDigit() const { return digit_; }

private:
    int digit_ = 0;
    VKLabel* label_ = nullptr;  // a child
    DigitCallback onDigit_;
};
