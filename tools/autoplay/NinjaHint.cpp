// The colour game's hint: jump a gap from the platform's edge, a stronger enemy a little
// before it, and jump again in the air while sinking below what is to be cleared; run into
// the weaker enemies. The search tries the other moves when this fails.
#include <algorithm>

#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/Ninja/NIEnemy.h"
#include "Classes/scene/Ninja/NIRole.h"
#include "Classes/scene/Ninja/NIStick.h"
#include "Classes/scene/Ninja/NIStickGroup.h"
#include "Classes/scene/Ninja/NinjaGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kEdge = 40;   // how close to a platform's end a gap is jumped
constexpr float kAbove = 40;  // the margin over what is to be cleared
constexpr float kNear = 190;  // from the hero's front to a stronger walker's back
constexpr float kRushNear = 420;

bool cardShows(const NinjaGameLayer& layer) {
    for (engine::Node* child : layer.children()) {
        if (dynamic_cast<GuideLayer*>(child)) {
            return true;
        }
    }
    return false;
}

/// The platform under x, or else the next one to the right of it.
const NIStick* platformAt(const NIStickGroup& group, float x, bool next) {
    const NIStick* best = nullptr;
    for (engine::Node* child : group.getInner()->children()) {
        auto* stick = static_cast<const NIStick*>(child);
        const engine::Rect box = stick->getWorldBoundBox();
        const bool fits = next ? box.minX() > x : box.minX() <= x && x <= box.maxX();
        if (fits && (!best || box.minX() < best->getWorldBoundBox().minX())) {
            best = stick;
        }
    }
    return best;
}

/// The top of the nearest stronger enemy ahead, or a negative number for none.
float strongerTop(const NinjaGameLayer& layer, const engine::Rect& hero) {
    for (engine::Node* child : layer.getStickGroup()->getInner()->children()) {
        for (const NIEnemy* enemy : static_cast<const NIStick*>(child)->getEnemies()) {
            if (!enemy->isVisible() || enemy->getDead() || enemy->getRank() < NIRunner::kHeroRank) {
                continue;
            }
            const engine::Rect box = enemy->getWorldBoundBox(false);
            const float gap = box.minX() - hero.maxX();
            if (gap > -box.size.width - hero.size.width && gap <= (enemy->getRunFast() ? kRushNear : kNear)) {
                return box.maxY();
            }
        }
    }
    return -1;
}

bool wantsJump(const NinjaGameLayer& layer) {
    const NIRole& hero = *layer.getRole();
    const engine::Rect box = hero.getWorldBoundBox(false);
    const NIStickGroup& group = *layer.getStickGroup();
    const NIStick* under = platformAt(group, box.midX(), false);
    const float enemyTop = strongerTop(layer, box);
    if (!hero.getJumping()) {
        return (under && under->getWorldBoundBox().maxX() < box.midX() + kEdge) || enemyTop >= 0;
    }
    if (hero.getJumpCount() >= NIRole::kMaxJumps) {
        return false;
    }
    const NIStick* next = platformAt(group, box.midX(), true);
    const bool overGap = !under && next;
    return (overGap && box.minY() < next->getSize().height + kAbove) ||
           (enemyTop >= 0 && box.minY() < enemyTop + kAbove);
}

}  // namespace

void ninjaHint(std::vector<Move>& moves) {
    NinjaGameLayer* layer = NinjaGameLayer::instance;
    if (!layer || moves.size() < 2 || layer->getRole()->getDead()) {
        return;
    }
    if (cardShows(*layer) || (layer->getStarted() && wantsJump(*layer))) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
