// One of the six entry slots of the friend-code keypad: a ring that shows the digit typed
// into it.
#pragma once

#include "engine/scene/Sprite.h"

class VKLabel;

class FCFilledNumberNode : public engine::Sprite {
public:
    static FCFilledNumberNode* create() { return engine::create<FCFilledNumberNode>(); }
    bool init();

    void fill(int digit);
    void empty();
    bool isFilled() const { return filled_; }
    int getDigit() const { return digit_; }

private:
    int digit_ = 0;
    bool filled_ = false;
    VKLabel* label_ = nullptr;  // a child
};
