/*
 * Shows the current target on one label near the top of the screen and keeps that label breathing.
 * init() makes the label, so changeNumber() and runBreathAction() need it to have succeeded.
 */
#include "Classes/scene/ColorNinja02/CN2TargetNumber.h"

#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

bool CN2TargetNumber::init() {
    if (!Node::init()) {
        return false;
    }
    const engine::Size canvas = engine::director().visibleSize();
    label_ = VKLabel::create(VKLabelType::Black, kHeight);
    label_->setPosition(canvas.width / 2, canvas.height - kFromTop);
    addChild(label_);
    runBreathAction();
    return true;
}

void CN2TargetNumber::changeNumber(int number) {
    label_->setNumber(number);
}

void CN2TargetNumber::runBreathAction() {
    // Read before the action starts, so it is the label's scale at rest.
    baseScale_ = label_->scale();
    // The four steps add up to zero, so the size does not drift over the repeats: from a scale of
    // 1 it goes to 1.1, 1.2, 1.1 and back to 1 in 1.2 seconds.
    auto* breath = engine::sequence(VKScaleVarBy::create(kBreathTime, kBreath, VarType::Accelerate),
                                    VKScaleVarBy::create(kBreathTime, kBreath, VarType::Decelerate),
                                    VKScaleVarBy::create(kBreathTime, -kBreath, VarType::Accelerate),
                                    VKScaleVarBy::create(kBreathTime, -kBreath, VarType::Decelerate));
    label_->run(engine::repeatForever(breath));
}
