/*
 * Keeps a stack of three walls going. Each new wall starts at the point and in the heading that
 * the last one left in lastPoint_ and heading_, so the curves join without a gap. Every frame the
 * oldest wall is tested, and one that has sunk far enough is exchanged for a new one on top.
 */
#include "Classes/scene/SpiderMan/MD5CurveWallGroup.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "Classes/scene/SpiderMan/DV5CurveWall.h"
#include "engine/core/Director.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kUp = std::numbers::pi_v<float> / 2;
constexpr double kTwoToMinus31 = 1.0 / 2147483648.0;

}  // namespace

bool MD5CurveWallGroup::init() {
    wallCount_ = 0;
    heading_ = kUp;
    inner_ = engine::Node::create();
    addChild(inner_);
    for (int i = 0; i < 3; ++i) {
        addCurveWall();
    }
    scheduleUpdate();
    return true;
}

void MD5CurveWallGroup::addCurveWall() {
    float w = engine::director().visibleSize().width;
    // The first wall starts half a passage left of the middle, which centres the cave in the
    // window.
    std::vector<engine::Vec2> points{wallCount_ == 0 ? engine::Vec2{w / 2 - kWallWidth / 2, 0} : lastPoint_};
    for (int i = 1; i < kControlPoints; ++i) {
        // The first step goes on in the direction in which the last wall ended.
        if (i >= 2) {
            float u = float(double(lrand48()) * kTwoToMinus31);
            // Maps u from 0 to 1 onto 60 to 120 degrees, with 0.5 straight up. Four steps of 600
            // thus make a wall about 2078 to 2400 high.
            heading_ = float(kPi / 2 + (double(u) * kPi / 3 - kPi / 6));
        }
        engine::Vec2 step{float(kStepLength * std::cos(double(heading_))),
                          float(kStepLength * std::sin(double(heading_)))};
        points.push_back(points.back() + step);
    }
    inner_->addChild(DV5CurveWall::create(points, kWallWidth));
    lastPoint_ = points.back();
    ++wallCount_;
}

void MD5CurveWallGroup::update(float) {
    if (inner_->children().empty()) {
        return;
    }
    // Walls are added in order, so the front child is the lowest.
    auto* oldest = dynamic_cast<DV5CurveWall*>(inner_->children().front());
    if (!oldest) {
        return;
    }
    float y = inner_->convertToWorld(oldest->position()).y;
    if (y + oldest->getLength() < kRecycleLine) {
        oldest->removeFromParent();
        addCurveWall();
    }
}
