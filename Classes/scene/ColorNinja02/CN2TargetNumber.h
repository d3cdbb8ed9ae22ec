// The big target number above the ring. The number breathes on its label while the whole
// node slides in and out with the levels, so that one motion does not disturb the other.
#pragma once

#include "engine/scene/Node.h"

class VKLabel;

class CN2TargetNumber : public engine::Node {
public:
    static constexpr float kHeight = 200;
    static constexpr float kFromTop = 300;
    static constexpr float kBreath = 0.1f;  // of scale, each half of a breath
    static constexpr float kBreathTime = 0.3f;

    static CN2TargetNumber* create() { return engine::create<CN2TargetNumber>(); }
    using Node::init;
    bool init();

    void changeNumber(int number);
    /// Swells and shrinks the label for ever, accelerating and easing each way.
    void runBreathAction();

    VKLabel* getNumberLabel() const { return label_; }
    float getBaseScale() const { return baseScale_; }

private:
    VKLabel* label_ = nullptr;  // a child
    float baseScale_ = 1;
};
