// The Kungfu hint: strike at the enemy that stands next to the hero; with none there, wait,
// unless no enemy is on its way at all (the card still shows, or the floor is clear).
#include <algorithm>

#include "Classes/scene/Kungfu/KFEnemySprite.h"
#include "Classes/scene/Kungfu/KungfuGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

GLDirection opposite(GLDirection travel) {
    return KungfuGameLayer::struckArm(travel);  // the pairing is its own inverse
}

/// The direction to strike now, None when nobody can be struck; `anyone` tells whether any
/// enemy is on the floor.
GLDirection strikeNow(const KungfuGameLayer& layer, bool& anyone) {
    anyone = false;
    for (int d = 1; d <= 4; ++d) {
        for (engine::Node* child : layer.getArm(GLDirection(d))->children()) {
            auto* enemy = static_cast<KFEnemySprite*>(child);
            anyone = anyone || enemy->getGLStatus() == KFRoleSprite::kInPlay;
            if (enemy->getGLStatus() == KFRoleSprite::kInPlay && enemy->getCloser()) {
                return opposite(GLDirection(d));
            }
        }
    }
    return GLDirection::None;
}

}  // namespace

void kungfuHint(std::vector<Move>& moves) {
    KungfuGameLayer* layer = KungfuGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    bool anyone = false;
    GLDirection strike = strikeNow(*layer, anyone);
    if (strike == GLDirection::None) {
        if (!anyone) {
            std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
        }
        return;
    }
    auto best = std::find_if(moves.begin(), moves.end(), [strike](const Move& move) {
        return move.kind == MoveKind::Swipe &&
               KungfuGameLayer::getDirection({0, 0}, {move.dx, move.dy}) == strike;
    });
    if (best != moves.end()) {
        std::rotate(moves.begin(), best, best + 1);
    }
}

}  // namespace autoplay
