// A fading trail behind a moving dot: the points it passed through, at least a minimum
// segment apart, drawn as a thick line that grows fainter with age and is gone after the
// fade time.
#pragma once

#include <vector>

#include "engine/scene/DrawNode.h"

class TRMotionStreak : public engine::DrawNode {
public:
    static TRMotionStreak* create(float fade, float minSegment, float stroke, engine::Color3B colour) {
        return engine::create<TRMotionStreak>(fade, minSegment, stroke, colour);
    }
    bool init(float fade, float minSegment, float stroke, engine::Color3B colour);

    /// Records the followed dot's place, in the streak parent's space.
    void follow(engine::Vec2 at);
    size_t pointCount() const { return points_.size(); }

    void update(float dt) override;

private:
    struct Point {
        engine::Vec2 at;
        float age = 0;
    };
    void redraw();

    std::vector<Point> points_;  // oldest first
    float fade_ = 0;
    float minSegment_ = 0;
    float stroke_ = 0;
    engine::Color3B colour_;
};
