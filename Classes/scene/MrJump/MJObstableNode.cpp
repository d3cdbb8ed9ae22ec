/*
 * Creates obstacles by kind and gives them their common start. createWithType is the place where a
 * kind becomes a class, so a new kind needs a case there.
 */
#include "Classes/scene/MrJump/MJObstableNode.h"

#include "Classes/scene/MrJump/MJObstacleKinds.h"
#include "engine/core/Random.h"

namespace {

template <class T>
MJObstableNode* make() {
    return engine::create<T>();
}

}  // namespace

bool MJObstableNode::init() {
    // Hidden until MJObstacleGroup::updateCheck finds the obstacle close enough to the window.
    setVisible(false);
    return true;
}

float MJObstableNode::uniform() {
    float u = engine::randomRange(0, 1);
    // A draw of exactly 1 is turned into 0, which keeps the upper end out of the range.
    return u < 1 ? u : 0;
}

MJObstableNode* MJObstableNode::createWithType(MJObstacleType type) {
    MJObstableNode* node = nullptr;
    switch (type) {
        case MJObstacleType::Thorn:
            node = make<MJThornObstableNode>();
            break;
        case MJObstacleType::Hoop:
            node = make<MJHoopObstacleNode>();
            break;
        case MJObstacleType::Darts:
            node = make<MJDartsObstacleNode>();
            break;
        case MJObstacleType::Thief:
            node = make<MJThiefObstacleNode>();
            break;
        case MJObstacleType::Extreme:
            node = make<MJExtremeObstacleNode>();
            break;
        case MJObstacleType::Cloud:
            node = make<MJCloudObstacleNode>();
            break;
    }
    if (node) {
        // Set only after the node's init has run, so during init getObstacleType still answers
        // Thorn.
        node->type_ = type;
    }
    return node;
}
