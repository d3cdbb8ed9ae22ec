/*
 * Keeps a list of aged points and rebuilds the whole drawing from it whenever a point is added or
 * time passes.
 */
#include "Classes/scene/TwoRings/TRMotionStreak.h"

#include <algorithm>

using namespace engine;

bool TRMotionStreak::init(float fade, float minSegment, float stroke, Color3B colour) {
    fade_ = fade;
    minSegment_ = minSegment;
    stroke_ = stroke;
    colour_ = colour;
    scheduleUpdate();
    return true;
}

void TRMotionStreak::follow(Vec2 at) {
    // A dot that stands still adds nothing, so its trail fades out. The first point is always
    // taken.
    if (!points_.empty() && (at - points_.back().at).length() < minSegment_) {
        return;
    }
    points_.push_back({at, 0});
    redraw();
}

void TRMotionStreak::update(float dt) {
    if (points_.empty()) {
        return;
    }
    for (Point& point : points_) {
        point.age += dt;
    }
    std::erase_if(points_, [this](const Point& point) { return point.age >= fade_; });
    redraw();
}

void TRMotionStreak::redraw() {
    clear();
    for (size_t i = 1; i < points_.size(); ++i) {
        // The older end sets the segment's alpha: an age of a quarter of fade_ gives 0.75. A
        // single point draws nothing.
        float alpha = std::max(0.0f, 1 - points_[i - 1].age / fade_);
        Color4F colour{colour_.r / 255.0f, colour_.g / 255.0f, colour_.b / 255.0f, alpha};
        drawSegment(points_[i - 1].at, points_[i].at, stroke_ / 2, colour);
    }
}
