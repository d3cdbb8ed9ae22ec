/*
 * Grows a chain of circles upwards, with last_ as the anchor for the next one: it supplies the x
 * to keep away from, the y to step up from and the link forward. After init, checkCircleStatus
 * replaces at most one circle per call, so the number of children stays the same.
 */
#include "Classes/scene/OneMoreDash/OMDCircleGroup.h"

#include <cmath>
#include <cstdlib>

#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "engine/core/Director.h"

namespace {

constexpr double kFraction = 1.0 / 2147483648.0;  // lrand48() to [0, 1)

float rand01() {
    return float(double(lrand48()) * kFraction);
}

}  // namespace

bool OMDCircleGroup::init() {
    for (int i = 0; i < kStartCircles; ++i) {
        addNewCircleNode();
    }
    head_->setVisited(true);
    return true;
}

// Below W = 920 the range of x can shrink to nothing, so that no draw lands 10 from the
// previous circle; after enough tries the circle stands just beside it.
float OMDCircleGroup::drawX(float radius) const {
    const float width = engine::director().visibleSize().width;
    // At width 1080 and radius 225 the range is 330, so x runs from 375 to 705.
    const float range = width - 2 * radius - 2 * kMargin;
    for (int i = 0; i < kMaxDraws; ++i) {
        const float x = (radius + kMargin) + range * rand01();
        if (!last_ || std::fabs(x - last_->positionX()) >= kMinSpacingX) {
            return x;
        }
    }
    // Reached only with a previous circle, because without one the first draw is returned at once.
    return last_->positionX() + kMinSpacingX;
}

void OMDCircleGroup::addNewCircleNode() {
    OMDCircleInfo* info = OMDCircleInfoManager::getInstance()->getCircleInfo(count_);
    OMDCircleNode* circle = OMDCircleNode::create(info, count_);
    addChild(circle);
    // The x range depends on the radius, so the circle has to be created first.
    const float x = drawX(circle->getCircleRadius());
    float y = kHeadY;
    if (last_) {
        last_->setNextCircleNode(circle);
        y = last_->positionY() + (engine::director().visibleSize().height - kSpacingLess);
    } else {
        head_ = circle;
    }
    circle->setPosition({x, y});
    last_ = circle;
    ++count_;
}

void OMDCircleGroup::checkCircleStatus() {
    if (children().empty()) {
        return;
    }
    engine::Node* oldest = children().front();
    if (oldest->worldPosition().y > -engine::director().visibleSize().height / 2) {
        return;
    }
    // Cleared before the circle goes, so that head_ does not dangle; it is not moved on to the
    // next circle.
    if (oldest == head_) {
        head_ = nullptr;
    }
    oldest->removeFromParent();
    addNewCircleNode();
}
