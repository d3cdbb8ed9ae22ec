// A throw along the parabola through (0, 0) and (W, 0) with its apex H at W / 2, run from one
// fraction of the width to another; past a limit fraction the target stops moving sideways
// and drops straight down along the rest of the curve.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class VKParabola : public engine::IntervalAction {
public:
    static VKParabola* create(float duration, float width, float height, float startFraction,
                              float endFraction);
    /// A jump to `target` (relative to the start) with its apex `height` above the start,
    /// landing after `duration`; with `times` > 1 it goes on falling straight down for
    /// `times` - 1 more durations.
    static VKParabola* create(float duration, engine::Vec2 target, float height, int times);

    bool init(float duration, float width, float height, float startFraction, float endFraction,
              float limitFraction);
    VKParabola* clone() const;

    void start(engine::Node* target) override;
    void update(float t) override;

    /// The curve's height at `x` from its origin.
    float heightAt(float x) const { return curvature_ * (x - apexX_) * (x - apexX_) + height_; }

protected:
    /// Sets up the curve without checking the fractions: for throws that check them under
    /// their own name.
    void initCurve(float duration, float width, float height, float startFraction, float endFraction,
                   float limitFraction);

private:
    engine::Vec2 origin_;
    float width_ = 0, height_ = 0;
    float startFraction_ = 0, endFraction_ = 0, limitFraction_ = 0;
    float apexX_ = 0, curvature_ = 0;
};
