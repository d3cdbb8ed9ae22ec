/*
 * Keeps the obstacles as child nodes in the order they are made. last_ gates the supply: while it
 * points to an obstacle not yet passed no other is added, and when it is null the next
 * checkAddNewBricks() adds one. The passing checks poll the children, and checkPositions() drops
 * those left behind.
 */
#include "Classes/scene/Relay/RGBricksGroup.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/Relay/RGBricksManager.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/GLShuffle.h"

namespace {

constexpr float kRunnerScreenX = 180;
constexpr float kCoinGap = 100, kCoinSpread = 200, kCoinLow = 200;

}  // namespace

bool RGBricksGroup::init() {
    last_ = nullptr;
    count_ = 0;
    return true;
}

RGBricksBaseNode* RGBricksGroup::getBricks(size_t i) const {
    // Null past the end is what stops the loops below; the cast needs every child to be an
    // obstacle.
    return i < children().size() ? static_cast<RGBricksBaseNode*>(children()[i]) : nullptr;
}

void RGBricksGroup::addNewBricks(RGBricksType type) {
    RGBricksManager* manager = RGBricksManager::getInstance();
    // count_ is still the number made before this one, which is what a kind's minCount is compared
    // with.
    RGBricksBaseNode* bricks =
        type != RGBricksType::None ? manager->create(type) : manager->createRand(count_);
    if (!bricks) {
        return;
    }
    addChild(bricks);
    lastType_ = bricks->getBricksType();
    const engine::Size window = engine::director().visibleSize();
    const float runnerX = RelayGameLayerBase::instance->getRoleSprite()->positionX();
    // On a 1080 window 1080 - 180 + 300 is 1200, so the floor of 1220 applies; on a 1280 one the
    // distance is 1400.
    bricks->setPosition(runnerX + std::max(window.width - kRunnerScreenX + 300, kAheadOfRunner),
                        window.height - relay::sky());
    last_ = bricks;
    bricks->resetStataus();
    if (++count_ == 1) {
        bricks->setVisiting(true);
    }
    lrand48();  // drawn and not used
}

void RGBricksGroup::checkAddNewBricks() {
    if (last_ && !last_->getPassed()) {
        return;
    }
    addNewBricks(RGBricksType::None);
}

bool RGBricksGroup::checkPassed() {
    for (size_t i = 0; RGBricksBaseNode* bricks = getBricks(i); ++i) {
        if (bricks->checkPassed()) {
            return true;
        }
    }
    return false;
}

bool RGBricksGroup::checkStartPassed() {
    for (size_t i = 0; RGBricksBaseNode* bricks = getBricks(i); ++i) {
        if (bricks->checkStartPass()) {
            return true;
        }
    }
    return false;
}

void RGBricksGroup::checkPositions() {
    const size_t count = getBricksCount();
    if (count < 2) {
        return;
    }
    auto rightEnd = [](const RGBricksBaseNode* b) {
        return b->getWorldPosition().x + b->getContentRect().maxX();
    };
    for (size_t i = 0; i < count; ++i) {
        RGBricksBaseNode* bricks = getBricks(i);
        if (rightEnd(bricks) < 0 && rightEnd(getBricks((i + 1) % count)) < 0) {
            if (bricks == last_) {
                last_ = nullptr;
            }
            // Removal changes the child list being walked, so the loop ends here and at most one
            // obstacle goes per call.
            bricks->removeAllBricks();
            return;
        }
    }
}

void RGBricksGroup::clearAllBricks() {
    removeAllChildren();
    // count_ stays as it is, so the kinds it has already opened up remain available until init()
    // runs again.
    last_ = nullptr;
}

void RGBricksGroup::addCoinSprite() {
    if (!last_) {
        return;
    }
    const float g = relay::groundTop(), h = engine::director().visibleSize().height;
    const float x =
        last_->positionX() + last_->getContentRect().maxX() + kCoinGap + kCoinSpread * glrandom::fraction();
    const float y = g + kCoinLow + (h - kCoinLow - (g + kCoinLow)) * glrandom::fraction();
    GLCoinSprite::generateCoinSprite(parent(), {x, y}, GLCoinActionType(1), true, true);
}
