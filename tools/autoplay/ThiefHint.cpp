// The Thief hint: jump at the very end of a stage, and again in the air while the hero is
// below the next floor. The card's tap comes first.
#include <limits>

#include "Classes/scene/Thief/THRoleSprite.h"
#include "Classes/scene/Thief/THStageGroup.h"
#include "Classes/scene/Thief/THStageNode.h"
#include "Classes/scene/Thief/ThiefGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

// About what the world scrolls in one of the search's segments.
constexpr float kEdge = 70;
constexpr float kAbove = 60;

float leftOf(const THStageNode& stage) {
    return stage.getWorldX() - stage.getWidth() / 2;
}

float rightOf(const THStageNode& stage) {
    return stage.getWorldX() + stage.getWidth() / 2;
}

/// The first stage that begins ahead of the hero, if any.
const THStageNode* nextStage(const THStageGroup& group) {
    const THStageNode* next = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < THStageGroup::kStageCount; ++i) {
        const THStageNode* stage = group.getStage(i);
        float left = leftOf(*stage);
        if (left > THRoleSprite::kX && left < nearest) {
            nearest = left;
            next = stage;
        }
    }
    return next;
}

bool shouldJump(const ThiefGameLayer& layer) {
    const THRoleSprite& hero = *layer.getRoleSprite();
    const THStageGroup& group = *layer.getStageGroup();
    if (!hero.getJumping()) {
        for (int i = 0; i < THStageGroup::kStageCount; ++i) {
            const THStageNode& stage = *group.getStage(i);
            if (leftOf(stage) <= THRoleSprite::kX && rightOf(stage) >= THRoleSprite::kX) {
                return rightOf(stage) - THRoleSprite::kX < kEdge;
            }
        }
        return false;
    }
    const THStageNode* next = nextStage(group);
    if (!next || hero.getJumpCount() >= THRoleSprite::kMaxJumps) {
        return false;
    }
    const float feet = hero.position().y - THRoleSprite::kHeight / 2;
    return feet < next->getCenterY() - THStageNode::kHalfGap + kAbove;
}

}  // namespace

void thiefHint(std::vector<Move>& moves) {
    const ThiefGameLayer* layer = ThiefGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    if (!layer->getRoleSprite()->getStart() || shouldJump(*layer)) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
