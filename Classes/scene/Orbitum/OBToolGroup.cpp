/*
 * Places new tools on a ring and keeps count of them. Each batch starts at a random angle held
 * apart from the previous batch's start, and the tools become children of this node. The running
 * number per type is handed to each tool, and score dots later use it to tell whether two were
 * taken in succession.
 */
#include "Classes/scene/Orbitum/OBToolGroup.h"

#include <cstdlib>
#include <numbers>

#include "Classes/scene/Orbitum/OBToolSpriteManager.h"
#include "Classes/util/ZPMathUtil.h"

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kNearest = std::numbers::pi_v<float> / 6, kFarthest = 5 * std::numbers::pi_v<float> / 6;

}  // namespace

bool OBToolGroup::init() {
    made_ = 0;
    lastAngle_ = 0;
    madeByType_.clear();
    return true;
}

// Draws again until the distance from lastAngle_ lies between 30 and 150 degrees. With lastAngle_
// at 0, a draw of 10 degrees is rejected and one of 90 is kept.
float OBToolGroup::drawAngle() const {
    for (;;) {
        const float theta = float(double(lrand48()) / 2147483648.0) * kTwoPi;
        const float apart = ZPMathUtil::getInstance()->getMinAbsAngleDistance(theta, lastAngle_);
        if (apart >= kNearest && apart <= kFarthest) {
            return theta;
        }
    }
}

void OBToolGroup::generateNewToolSprite(OBCircleSprite* ring, int count) {
    // Four tools would stand 90 degrees apart.
    const float step = kTwoPi / float(count);
    const float theta = drawAngle();
    for (int i = 0; i < count; ++i) {
        OBToolSprite* tool = OBToolSpriteManager::getInstance()->createRand(made_);
        if (!tool) {
            // A failed creation leaves its place on the ring empty and counts towards neither
            // total.
            continue;
        }
        addChild(tool);
        tool->startWithTieCircle(ring, theta + step * float(i));
        // The increment comes first, so the first tool of a type is number 1.
        tool->setSameTypeCount(++madeByType_[tool->getToolType()]);
        ++made_;
    }
    // Keeps the batch's first angle, not that of its last tool.
    lastAngle_ = theta;
}

std::vector<OBToolSprite*> OBToolGroup::getEnemySprites() const {
    std::vector<OBToolSprite*> thorns;
    for (engine::Node* child : children()) {
        // The cast is unchecked, so nothing but tools may be added as a child of this node.
        auto* tool = static_cast<OBToolSprite*>(child);
        if (tool->getToolType() == OBToolType::Enemy) {
            thorns.push_back(tool);
        }
    }
    return thorns;
}

int OBToolGroup::getMadeOfType(OBToolType type) const {
    auto found = madeByType_.find(type);
    return found == madeByType_.end() ? 0 : found->second;
}
