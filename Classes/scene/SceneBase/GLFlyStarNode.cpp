/*
 * Two timers feed one spawner: a repeating one sends in a star from an edge, and a one-off one
 * puts a first group inside the window. A start point is picked in window coordinates and
 * converted to the node's own space at launch. The stars remove themselves when their flight ends,
 * so no list of them is kept.
 */
#include "Classes/scene/SceneBase/GLFlyStarNode.h"

#include <cmath>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr float kInterval = 1;  // seconds between stars from the edge
constexpr float kFirstDelay = 0.01f;
constexpr int kFirstStars = 3;
constexpr float kMinScale = 0.2f, kScaleSpread = 0.5f;
constexpr float kAngle = -45;
constexpr float kFlightTime = 5;
constexpr Vec2 kFlight{-1414.2135f, -1414.2135f};  // 2000 units down to the left

/// A random point of [low, high].
float between(float low, float high) {
    return low + (high - low) * glrandom::fraction();
}

/// Where a star starts, in window coordinates.
Vec2 startPoint(bool inside) {
    engine::Size w = engine::director().visibleSize();
    if (inside) {
        // Leaves out the left and bottom quarters, where a star flying down to the left would soon
        // be gone: in an 800 by 400 window, x is 200 to 800 and y is 100 to 400.
        return {between(w.width / 4, w.width), between(w.height / 4, w.height)};
    }
    if (lrand48() % 2 == 0) {
        return {between(w.width / 4, w.width), w.height};
    }
    return {w.width, between(w.height / 4, w.height)};
}

}  // namespace

bool GLFlyStarNode::init() {
    schedule(
        "GLFlyStarNode_edge", [this](float) { shootFlyStar(false); }, kInterval);
    scheduleOnce(
        "GLFlyStarNode_inside",
        [this](float) {
            for (int i = 0; i < kFirstStars; ++i) {
                shootFlyStar(true);
            }
        },
        kFirstDelay);
    return true;
}

void GLFlyStarNode::shootFlyStar(bool inside) {
    auto* star = engine::Sprite::create("gl_shootstar.png");
    star->setAnchor({0, 0});
    float k = kMinScale + kScaleSpread * glrandom::fraction();
    star->setScale(k);
    // The square root keeps small stars from getting too faint: scale 0.25 gives opacity 127
    // instead of 63. The largest scale, 0.7, gives 213, so the value fits a byte.
    star->setOpacity(uint8_t(std::sqrt(k) * 255));
    star->setPosition(convertToLocal(startPoint(inside)));
    star->setRotation(kAngle);
    addChild(star);
    star->run(engine::sequence(engine::moveBy(kFlightTime, kFlight), engine::removeSelf()));
}
