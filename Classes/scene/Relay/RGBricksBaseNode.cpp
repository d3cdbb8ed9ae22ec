/*
 * Holds a group of Relay bricks and reports, once each, when the runner starts to cross it and
 * when it has passed. resetStataus() opens a new visit by clearing both flags and noting the
 * node's position. checkStartPass() and checkPassed() then compare the runner's front and back
 * edges with the group in world coordinates. Without a layer or a runner both report false.
 */
#include "Classes/scene/Relay/RGBricksBaseNode.h"

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;
// The runner counts as crossing a little before its front reaches the bricks.
constexpr float kStartLeadBricks = 2, kStartLeadFraction = 4.0f * 108 / 645;

RGRoleSprite* runner() {
    RelayGameLayerBase* layer = RelayGameLayerBase::instance;
    return layer ? layer->getRoleSprite() : nullptr;
}

}  // namespace

bool RGBricksBaseNode::init() {
    batch_ = nullptr;
    return true;
}

// Has to run before addBrick() is called without a parent, since such bricks go to batch_.
void RGBricksBaseNode::addBrickBatchNode(engine::Node* parent) {
    batch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    parent->addChild(batch_);
}

RGBrickSprite* RGBricksBaseNode::addBrick(RGBrickSprite* brick, engine::Node* parent) {
    (parent ? parent : batch_)->addChild(brick);
    bricks_.push_back(brick);
    return brick;
}

// Takes this node out of its parent too, so a caller that goes on using it must hold its own
// reference.
void RGBricksBaseNode::removeAllBricks() {
    for (RGBrickSprite* brick : bricks_) {
        brick->removeFromParent();
    }
    bricks_.clear();
    removeFromParent();
}

void RGBricksBaseNode::resetStataus() {
    preWorldX_ = getWorldPosition().x;
    passed_ = startPass_ = false;
    visiting_ = true;
}

bool RGBricksBaseNode::checkStartPass() {
    RGRoleSprite* role = runner();
    // Only a jumping runner can start a crossing, and only once per visit.
    if (startPass_ || !role || !role->getJumping()) {
        return false;
    }
    const float u = relay::unit();
    const float front = role->getWorldPosition().x + role->getFactSize(false).width / 2;
    // The lead comes to 2 - 0.67, about 1.33 units. With a unit of 100 and the node at 500, the
    // front must be beyond about 367.
    if (front <= getWorldPosition().x - (kStartLeadBricks * u - kStartLeadFraction * u)) {
        return false;
    }
    startPass_ = true;
    return true;
}

bool RGBricksBaseNode::checkPassed() {
    RGRoleSprite* role = runner();
    if (passed_ || !role) {
        return false;
    }
    const float right = contentRect_.maxX() + kPassMargin;
    const float back = role->getWorldPosition().x - role->getFactSize(false).width / 2;
    // True only when the right edge has moved past the runner's back since preWorldX_ was noted.
    // If the edge goes from 145 to 135, a back at 140 counts; a back at 150 was already clear
    // before and does not.
    if (!(getWorldPosition().x + right < back && back <= preWorldX_ + right)) {
        return false;
    }
    passed_ = true;
    // Expects resetStataus() to have opened the visit that ends here.
    engine::check(visiting_, "checkPassed");
    visiting_ = false;
    return true;
}
