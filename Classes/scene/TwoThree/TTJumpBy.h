// The hero's jump: a straight move with arcs on top, whose x can fold back at a mirror
// offset so that one jump follows the staircase round a corner. It writes the position
// absolutely from where it started.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class TTJumpBy : public engine::IntervalAction {
public:
    static TTJumpBy* create(float duration, const engine::Vec2& delta, float height, int jumps) {
        return engine::create<TTJumpBy>(duration, delta, height, jumps);
    }
    bool init(float duration, const engine::Vec2& delta, float height, int jumps);

    void start(engine::Node* target) override;
    void update(float t) override;

    /// x offsets beyond this one run back the other way.
    void setMirrorX(float mirrorX) { mirrorX_ = mirrorX; }
    float getMirrorX() const { return mirrorX_; }
    /// Mirrors both offsets about this point as well.
    void setAgainMirrorPoint(const engine::Vec2& point) {
        againMirror_ = point;
        hasAgainMirror_ = true;
    }
    float getLeavingDuration() const { return duration() - elapsed(); }
    TTJumpBy* reverse() const;
    TTJumpBy* clone() const;

private:
    engine::Vec2 start_, delta_;
    float height_ = 0;
    int jumps_ = 1;
    float mirrorX_ = 0;
    engine::Vec2 againMirror_;
    bool hasAgainMirror_ = false;
};
