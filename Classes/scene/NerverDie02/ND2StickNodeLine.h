// A lane's row of boxes for the runner that slides: ground and raised boxes, spaced wider
// than the plain lane's, the first one a screen and a half ahead.
#pragma once

#include "Classes/scene/OneJump/OJStickNodeLine.h"

class ND2StickNodeLine : public OJStickNodeLine {
public:
    static ND2StickNodeLine* createWithDirection(bool rightToLeft) {
        return engine::create<ND2StickNodeLine>(rightToLeft);
    }
    using OJStickNodeLine::init;
    bool init(bool rightToLeft);

    OJStickNode* createStick(bool firstLane) override;
    float firstBoxX(float width) const override { return 1.5f * width; }
    /// [2W/3, 4W/3).
    float gap(long draw, float width) const override { return gapFor(draw, width); }
    static float gapFor(long draw, float width);

    static constexpr float kSpeed = 500;
};
