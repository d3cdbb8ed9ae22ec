// The FillAll hint: from the cell where the hero stands or is landing, towards the nearest
// unlit tile along cells that no monster stands on or can reach with its next
// hop; a swipe off the grid, which does nothing, serves as a wait when every way is unsafe.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>

#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FACubeSprite.h"
#include "Classes/scene/FillAll/FAEnemyGroup.h"
#include "Classes/scene/FillAll/FAEnemySprite.h"
#include "Classes/scene/FillAll/FALeadSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr std::array<GLPos, 4> kSteps{GLPos{0, -1}, GLPos{1, 0}, GLPos{0, 1},
                                      GLPos{-1, 0}};  // by FADirection
constexpr int kBlocked = 1000;
constexpr int kHopSoon = 42;  // frames: a swipe, a hop in, a rest and the start of a hop out

GLPos step(GLPos pos, int direction) {
    return {pos.row + kSteps[size_t(direction)].row, pos.column + kSteps[size_t(direction)].column};
}

/// Frames until the monsters' next hop. They appear together, fading in over half a step,
/// and hop together once a step; the first sight of a new set dates its appearance.
int framesToNextHop(const FillAllGameLayerBase& layer) {
    static const FAEnemySprite* seen = nullptr;
    static int seenLevel = 0;
    static long appeared = 0;
    const std::vector<FAEnemySprite*>& monsters = layer.getEnmeyGroup()->getEnemies();
    const long now = long(engine::director().frame());
    const long step = std::lround(layer.getCubeGroup()->getStepInterval() * 60);
    if (monsters.empty()) {
        return int(step);
    }
    if (monsters.front() != seen || layer.getCurLevel() != seenLevel) {
        seen = monsters.front();
        seenLevel = layer.getCurLevel();
        appeared = now - std::lround(monsters.front()->opacity() / 255.0 * double(step) / 2);
    }
    return int(step - (now - appeared) % step);
}

/// Whether a monster stands on the cell, or next to it while its next hop is near enough to
/// land there before the hero could hop in and out again.
bool threatened(const FillAllGameLayerBase& layer, GLPos pos) {
    const int reach = framesToNextHop(layer) < kHopSoon ? 1 : 0;
    for (const FAEnemySprite* monster : layer.getEnmeyGroup()->getEnemies()) {
        GLPos at = monster->getPos();
        if (std::abs(at.row - pos.row) + std::abs(at.column - pos.column) <= reach) {
            return true;
        }
    }
    return false;
}

/// Hops from `from` to the nearest unlit tile other than `landing`, which the hop now in the
/// air lights, over safe cells only when `safely`; or kBlocked.
int distanceToUnlit(const FillAllGameLayerBase& layer, GLPos from, GLPos landing, bool safely) {
    FACubeGroup* grid = layer.getCubeGroup();
    bool seen[FACubeGroup::kMaxCells][FACubeGroup::kMaxCells] = {};
    std::deque<std::pair<GLPos, int>> open{{from, 0}};
    seen[from.row][from.column] = true;
    while (!open.empty()) {
        auto [pos, hops] = open.front();
        open.pop_front();
        if (!grid->getCube(pos)->getVisited() && !(pos == landing)) {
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
int cost(const FillAllGameLayerBase& layer, GLPos from, GLPos landing, int direction) {
    GLPos to = direction < 0 ? from : step(from, direction);
    if (!layer.getCubeGroup()->isPosActive(to)) {
        to = from;
    }
    if (threatened(layer, to)) {
        return 4 * kBlocked + distanceToUnlit(layer, to, landing, false);
    }
    int penalty = to == from ? kBlocked / 2 : 0;  // staying is safe but gains nothing
    int safe = distanceToUnlit(layer, to, landing, true);
    return penalty + (safe < kBlocked ? safe : kBlocked + distanceToUnlit(layer, to, landing, false));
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
    if (lead->getJumping() && !lead->getQueue().empty()) {
        // One hop planned ahead is enough: swipes faster than hops pile up a path chosen
        // before the monsters' next hops are seen.
        return;
    }
    // In the air, the hop lands where it is going and lights that tile.
    GLPos from = lead->getPos();
    GLPos landing = lead->getJumping() ? from : GLPos{-1, -1};
    auto costOf = [&](const Move& move) {
        if (move.kind != MoveKind::Swipe) {
            return cost(*layer, from, landing, -1);
        }
        int direction = int(FillAllGameLayerBase::getSwipeDirection({0, 0}, {move.dx, move.dy}));
        return cost(*layer, from, landing, direction);
    };
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const Move& a, const Move& b) { return costOf(a) < costOf(b); });
}

const char* fillAllEnding() {
    static const std::string ending = [] {
        constexpr int kSweeps = 2, kRowPairs = 4, kAcross = 7, kDown = 8;
        std::string lines = "wait 240\n";  // the next level rises and its monsters appear
        auto swipe = [&lines](int dx, int dy) {
            lines += fmt::format("down 540 960\nwait 3\nmove {0} {1}\nwait 3\nup {0} {1}\nwait 15\n",
                                 540 + dx, 960 + dy);
        };
        auto repeat = [&swipe](int times, int dx, int dy) {
            for (int i = 0; i < times; ++i) {
                swipe(dx, dy);
            }
        };
        for (int sweep = 0; sweep < kSweeps; ++sweep) {
            for (int pair = 0; pair < kRowPairs; ++pair) {
                repeat(kAcross, 270, 0);
                swipe(0, 270);
                repeat(kAcross, -270, 0);
                swipe(0, 270);
            }
            repeat(kDown, 0, -270);
        }
        return lines;
    }();
    return ending.c_str();
}

}  // namespace autoplay
