/*
 * Builds the arm from a fixed hub and an inner node that carries stick and dot, so turning the
 * inner node swings the arm while the hub stays still.
 */
#include "Classes/scene/FlyUp/FUFanSprite.h"

#include <numbers>

#include "Classes/scene/SceneBase/GLSPrite.h"

namespace {

constexpr int kHubZ = 1;

}  // namespace

bool FUFanSprite::init() {
    addChild(GLSPrite::create("fu_ball.png"), kHubZ);
    inner_ = engine::Node::create();
    addChild(inner_);
    GLSPrite* stick = GLSPrite::create("fu_stick.png");
    // Anchored at its left end, the stick pivots about the hub rather than about its own middle.
    stick->setAnchor({0, 0.5f});
    inner_->addChild(stick);
    GLSPrite* dot = GLSPrite::create("fu_dot.png");
    dot->setAnchor({0, 0.5f});
    dot->setPosition(stick->contentSize().width, 0);
    dot->tiePhysicsCircle(kTouchableBitmask, kHazardTag, dot->contentSize().width / 2, false);
    inner_->addChild(dot);
    length_ = stick->contentSize().width + dot->contentSize().width;
    return true;
}

// The engine turns nodes clockwise for a positive rotation.
void FUFanSprite::setArmAngle(float radians) {
    // A quarter turn counterclockwise, pi / 2, becomes -90 engine degrees.
    inner_->setRotation(-radians * 180 / std::numbers::pi_v<float>);
}
