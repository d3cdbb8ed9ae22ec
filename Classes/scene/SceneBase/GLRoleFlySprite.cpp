/*
 * Extends the hero with a fan kept behind it, a body outline that takes in both, and an idle
 * flight between the window's sides. The fan can leave the hero, so flipping checks whose it is
 * before moving it.
 */
#include "Classes/scene/SceneBase/GLRoleFlySprite.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kBodyWidth = 0.65f;   // of the hero's width
constexpr float kBodyHeight = 0.8f;   // of the height up to the fan's top
constexpr float kBodyBottom = -0.4f;  // of the hero's height, from the body's centre

}  // namespace

bool GLRoleFlySprite::init(float height, AnimType type) {
    if (!GLRoleSprite::init(type, height, 1)) {
        return false;
    }
    fan_ = GLSwinFlySprite::create(this);
    addChild(fan_, -1);
    return true;
}

void GLRoleFlySprite::tiePhysicsBody(GLBitmask bitmask, int tag) {
    engine::Size size = contentSize();
    float w = kBodyWidth * size.width;
    float h = kBodyHeight * (fan_->positionY() + fan_->getFactSize(false).height);
    // The outline is laid out round the hero's centre in unscaled units. A 100 x 200 frame gives w
    // = 65, x0 = -32.5 and y0 = -80.
    float x0 = -w / 2, y0 = kBodyBottom * size.height;
    std::vector<Vec2> points{{x0, y0}, {x0 + 1, y0 + h}, {x0 + w - 1, y0 + h}, {x0 + w, y0}};
    tiePhysicsPolygon(bitmask, tag, points.data(), int(points.size()), false, true);
}

void GLRoleFlySprite::setFlyFlippedX(bool flipped) {
    setFlippedX(flipped);
    if (fan_->getRoleSprite() == this) {
        fan_->adjustPosition();
    }
}

void GLRoleFlySprite::runRecycleForReady() {
    // Ends an earlier flight, so that repeated calls do not pile up.
    stopActionByTag(kMoveTag);
    float half = getFactSize(false).width / 2;
    float width = engine::director().visibleSize().width;
    // The side is chosen anew on every leg. In a window of 1000 with half = 50, a hero at 700
    // flies 650 units left to 50 in 1.625 s, then turns for 950.
    bool toLeft = positionX() >= width / 2;
    Vec2 target{toLeft ? half : width - half, positionY()};
    setFlyFlippedX(toLeft);
    float duration = (target - position()).length() / kReadySpeed;
    run(engine::sequence(engine::moveTo(duration, target), engine::call([this] { runRecycleForReady(); })),
        kMoveTag);
}
