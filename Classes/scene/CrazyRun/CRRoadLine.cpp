/*
 * Builds a wall around its midpoint, so that the drawn line and the body share the node's origin,
 * and keeps the end points in the parent's space for the screen test.
 */
#include "Classes/scene/CrazyRun/CRRoadLine.h"

#include <cmath>

#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr float kScreenMargin = 500;

bool nearCanvas(Vec2 p) {
    const engine::Size canvas = engine::director().visibleSize();
    return p.x >= -kScreenMargin && p.x <= canvas.width + kScreenMargin && p.y >= -kScreenMargin &&
           p.y <= canvas.height + kScreenMargin;
}

}  // namespace

bool CRRoadLine::init(Vec2 from, Vec2 to, CRRoadPoint::Direction direction) {
    from_ = from;
    to_ = to;
    const Vec2 mid((from.x + to.x) / 2, (from.y + to.y) / 2);
    setPosition(mid);
    addChild(GLShapeDrawer::drawSolidLineSketch(from - mid, to - mid));
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // The box lies along an axis, without rotation: an Up wall from (120, -600) to (120, 660) gets
    // 10 by 1260.
    const engine::Size box =
        direction == CRRoadPoint::Up ? engine::Size(kThickness, length) : engine::Size(length, kThickness);
    tiePhysicsBox(kTouchableBitmask, kWallTag, box);
    return true;
}

// The end points are in the road node's space, so they go through the parent.
bool CRRoadLine::isInScreen() const {
    const engine::Node* road = parent();
    // A wall not yet added to a piece has no space to convert from and counts as off screen.
    if (!road) {
        return false;
    }
    return nearCanvas(road->convertToWorld(from_)) || nearCanvas(road->convertToWorld(to_));
}
