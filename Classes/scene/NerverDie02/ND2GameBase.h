// One lane of the runner that slides: a touch in the upper half of the lane jumps, one in
// the lower half, its border included, slides.
#pragma once

#include "Classes/scene/OneJump/OJGameBase.h"

class ND2Runner;

class ND2GameBase : public OJGameBase {
public:
    static ND2GameBase* create(engine::Rect rect, bool rightToLeft, engine::Color4B colour, int index) {
        return engine::create<ND2GameBase>(rect, rightToLeft, colour, index);
    }
    using OJGameBase::init;

    OJStickNodeLine* createLine(bool rightToLeft) override;
    OJRunner* createRunner(bool rightToLeft) override;
    float runnerAbove() const override { return kRunnerAbove; }
    void touchInLane(const engine::Touch& touch) override;
    ND2Runner* getSlider() const;

    static constexpr float kRunnerAbove = 50;
};
