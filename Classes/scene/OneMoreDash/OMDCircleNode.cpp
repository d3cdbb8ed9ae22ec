/*
 * Sizes a circle by its index and surrounds it with the arcs of its record. The radius is settled
 * first, because outline, body and rings are all measured from it. rings_ holds plain pointers to
 * child arcs, which stay valid until playerComeToMe removes them.
 */
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

#include "Classes/scene/OneMoreDash/OMDArcNode.h"
#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "Classes/util/PhysicsUtil.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr double kFraction = 1.0 / 2147483648.0;  // lrand48() to [0, 1)
constexpr float kFirstMinRadius = 225;
constexpr float kSmallestRadius = 150;
constexpr float kShrinkPerCircle = 3;
constexpr float kRingSpacing = 100;

}  // namespace

float OMDCircleNode::minRadius(int index) {
    // Later circles may be smaller: the limit is 225 for index 0, 195 for index 10 and 150 from
    // index 25 on.
    return std::max(kFirstMinRadius - kShrinkPerCircle * float(index), kSmallestRadius);
}

bool OMDCircleNode::init(OMDCircleInfo* info, int index) {
    // Held by a Ref, so the record stays alive after the manager lets go of it.
    info_ = info;
    const float low = minRadius(index);
    // For index 10 a draw of 0.5 gives 195 + 105 * 0.5 = 247.5.
    radius_ = low + (kMaxRadius - low) * float(double(lrand48()) * kFraction);
    outline_ = GLShapeDrawer::drawSolidCircle(radius_, true, kTwoPi);
    addChild(outline_);
    PhysicsUtil::getInstance()->tiePhysicsCircle(this, kTouchableBitmask, kCircleTag, radius_, true);
    initStatus();
    return true;
}

// Ring k lies 100 (k + 1) outside the circle, its arcs spread evenly round it.
void OMDCircleNode::initStatus() {
    const std::vector<OMDRingRecord>& records = info_->getRings();
    for (size_t k = 0; k < records.size(); ++k) {
        const OMDRingRecord& ring = records[k];
        const float radius = radius_ + kRingSpacing * float(k + 1);
        for (int j = 0; j < ring.arcCount; ++j) {
            // Four arcs start at 0, a quarter, a half and three quarters of a turn.
            auto* arc = OMDArcNode::create(radius, ring.arcAngle, kTwoPi * float(j) / float(ring.arcCount));
            addChild(arc);
            rings_.push_back(arc);
            const float turn = ring.clockwise ? 360 : -360;
            arc->run(engine::repeatForever(engine::rotateBy(ring.turnDuration, turn)));
        }
    }
}

void OMDCircleNode::playerComeToMe() {
    visited_ = true;
    for (OMDArcNode* arc : rings_) {
        arc->removeFromParent();
    }
    // The list is emptied along with the children, so no pointer to a removed arc remains and a
    // second call does no harm.
    rings_.clear();
}
