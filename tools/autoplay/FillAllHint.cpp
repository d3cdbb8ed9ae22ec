// The FillAll hint: from the cell where the hero will stand once its hops are done, towards
// the nearest unlit tile along cells that no monster stands on or can reach with its next
// hop; a swipe off the grid, which does nothing, serves as a wait when every way is unsafe.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FACubeSprite.h"
#include "Classes/scene/FillAll/FAEnemyGroup.h"
#include "Classes/scene/FillAll/FAEnemySprite.h"
#include "Classes/scene/FillAll/FALeadSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr std::array<GLPos, 4> kSteps{GLPos{0, -1}, GLPos{1, 0}, GLPos{0, 1},
                                      GLPos{-1, 0}};  // by FADirection
constexpr int kBlocked = 1000;

GLPos step(GLPos pos, int direction) {
    return {pos.row + kSteps[size_t(direction)].row, pos.column + kSteps[size_t(direction)].column};
}

/// Whether a monster stands on the cell or next to it, so that its next hop may land there.
bool threatened(const FillAllGameLayerBase& layer, GLPos pos) {
    for (const FAEnemySprite* monster : layer.getEnmeyGroup()->getEnemies()) {
        GLPos at = monster->getPos();
        if (std::abs(at.row - pos.row) + std::abs(at.column - pos.column) <= 1) {
            return true;
        }
    }
    return false;
}

/// Hops from `from` to the nearest unlit tile, over safe cells only when `safely`; or kBlocked.
int distanceToUnlit(const FillAllGameLayerBase& layer, GLPos from, bool safely) {
    FACubeGroup* grid = layer.getCubeGroup();
    bool seen[FACubeGroup::kMaxCells][FACubeGroup::kMaxCells] = {};
    std::deque<std::pair<GLPos, int>> open{{from, 0}};
    seen[from.row][from.column] = true;
    while (!open.empty()) {
        auto [pos, hops] = open.front();
        open.pop_front();
        if (!grid->getCube(pos)->getVisited()) {
            return hops;
        }
        for (int d = 0; d < 4; ++d) {
            GLPos next = step(pos, d);
            if (grid->isPosActive(next) && !seen[next.row][next.column] &&
                !(safely && threatened(layer, next))) {
                seen[next.row][next.column] = true;
                open.push_back({next, hops + 1});
            }
        }
    }
    return kBlocked;
}

/// The cost of hopping from `from` in a direction (or of staying, for -1); lower is better.
int cost(const FillAllGameLayerBase& layer, GLPos from, int direction) {
    GLPos to = direction < 0 ? from : step(from, direction);
    if (!layer.getCubeGroup()->isPosActive(to)) {
        to = from;
    }
    if (threatened(layer, to)) {
        return 4 * kBlocked + distanceToUnlit(layer, to, false);
    }
    int penalty = to == from ? kBlocked / 2 : 0;  // staying is safe but gains nothing
    int safe = distanceToUnlit(layer, to, true);
    return penalty + (safe < kBlocked ? safe : kBlocked + distanceToUnlit(layer, to, false));
}

}  // namespace

void fillAllHint(std::vector<Move>& moves) {
    FillAllGameLayerBase* layer = FillAllGameLayerBase::instance;
    if (!layer || layer->getLeadSprite()->getDead()) {
        return;
    }
    if (!layer->getGameStart() || layer->getLevelChanging()) {
        // The card waits for a touch; a level change for nothing.
        auto swipe =
            std::find_if(moves.begin(), moves.end(), [](const Move& m) { return m.kind == MoveKind::Swipe; });
        if (!layer->getGameStart() && swipe != moves.end()) {
            std::rotate(moves.begin(), swipe, swipe + 1);
        }
        return;
    }
    FALeadSprite* lead = layer->getLeadSprite();
    GLPos from = lead->getPos();
    for (FADirection queued : lead->getQueue()) {
        GLPos next = step(from, int(queued));
        from = layer->getCubeGroup()->isPosActive(next) ? next : from;
    }
    auto costOf = [&](const Move& move) {
        if (move.kind != MoveKind::Swipe) {
            return cost(*layer, from, -1);
        }
        int direction = int(FillAllGameLayerBase::getSwipeDirection({0, 0}, {move.dx, move.dy}));
        return cost(*layer, from, direction);
    };
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const Move& a, const Move& b) { return costOf(a) < costOf(b); });
}

}  // namespace autoplay
