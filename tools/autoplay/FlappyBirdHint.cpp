// The pipe game's hint: flap whenever the hero has sunk below the middle of the next gap,
// which keeps it bobbing around that height.
#include <algorithm>

#include "Classes/scene/FlappyBird/FBObstacle.h"
#include "Classes/scene/FlappyBird/FBObstacleGroup.h"
#include "Classes/scene/FlappyBird/FBPlayerSprite.h"
#include "Classes/scene/FlappyBird/FlappyBirdGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kBelowMiddle = 90;  // a flap from here stays inside the gap

/// The middle of the first gap whose pipes' right edge is still ahead of the hero's left.
float nextGapMiddle(const FlappyBirdGameLayer& layer, float heroLeft) {
    const FBObstacleGroup& row = *layer.getObstacleGroup();
    const FBObstacleNode* next = nullptr;
    for (int i = 0; i < FBObstacleGroup::kPairCount; ++i) {
        const FBObstacleNode* pair = row.getPair(i);
        float right = pair->getWorldPosition().x + FBObstacleNode::kHalfWidth;
        if (right > heroLeft && (!next || pair->getWorldPosition().x < next->getWorldPosition().x)) {
            next = pair;
        }
    }
    return next ? next->getWorldPosition().y : FBPlayerSprite::startPosition().y;
}

}  // namespace

void flappyBirdHint(std::vector<Move>& moves) {
    FlappyBirdGameLayer* layer = FlappyBirdGameLayer::instance;
    if (!layer || !layer->getPlayerSprite() || moves.size() < 2) {
        return;
    }
    const FBPlayerSprite& hero = *layer->getPlayerSprite();
    float heroLeft = hero.getWorldPosition().x - hero.getFactSize(false).width / 2;
    float wanted = nextGapMiddle(*layer, heroLeft) - kBelowMiddle;
    if (!layer->getGameStart() || hero.getWorldPosition().y < wanted) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
