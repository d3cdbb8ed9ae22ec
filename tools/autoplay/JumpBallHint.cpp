// The cloud-climbing game's hint: steer to the lowest cloud on screen that the hero has not
// yet bounced on, rising to it or falling onto it, and wait once it is headed there.
#include <algorithm>
#include <cmath>

#include "Classes/scene/JumpBall/JBBallGroup.h"
#include "Classes/scene/JumpBall/JBBallSprite.h"
#include "Classes/scene/JumpBall/JBJumpSprite.h"
#include "Classes/scene/JumpBall/JumpBallGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kLowestTop = 200;  // a cloud whose top is lower on screen is too late to reach
constexpr float kTapCost = 30;     // a touch must gain this much over waiting

/// The lowest cloud not yet bounced on whose top is well above the bottom of the screen.
const JBBallSprite* nextCloud(const JumpBallGameLayer& layer) {
    const JBBallSprite* best = nullptr;
    for (engine::Node* node : layer.getBallGroup()->getHolder()->children()) {
        auto* ball = static_cast<const JBBallSprite*>(node);
        if (ball->getVisited() || ball->getWorldBoundBox(false).maxY() < kLowestTop) {
            continue;
        }
        if (!best || ball->positionY() < best->positionY()) {
            best = ball;
        }
    }
    return best;
}

}  // namespace

void jumpBallHint(std::vector<Move>& moves) {
    JumpBallGameLayer* layer = JumpBallGameLayer::instance;
    if (!layer || !layer->getJumpSprite() || moves.size() < 2) {
        return;
    }
    const JBJumpSprite& hero = *layer->getJumpSprite();
    const JBBallSprite* cloud = nextCloud(*layer);
    if (!cloud) {
        return;
    }
    float goal = cloud->positionX();
    // Hovering, the hero drifts: a touch is the only way to set off.
    float waitCost = hero.getJumpStarted() ? std::abs(hero.positionX() - goal) : 1e9f;
    auto cost = [&](const Move& m) {
        return m.kind == MoveKind::Tap ? std::abs(hero.clampedX(m.x) - goal) + kTapCost : waitCost;
    };
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const Move& a, const Move& b) { return cost(a) < cost(b); });
}

}  // namespace autoplay
