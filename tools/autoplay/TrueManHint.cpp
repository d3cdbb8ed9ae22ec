// The TrueMan hint: the monsters' paths are known to their end, so it looks a few hops ahead
// for each way that the hero can take next and puts first the ways that outlive the others,
// then those that keep the hero near the middle, where waves arrive last; a touch first while
// the card shows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Classes/scene/SceneBase/GameSlideLayerBase.h"
#include "Classes/scene/TrueMan/TMEnemyGroup.h"
#include "Classes/scene/TrueMan/TMEnemySprite.h"
#include "Classes/scene/TrueMan/TMGridGroup.h"
#include "Classes/scene/TrueMan/TMPlayerSprite.h"
#include "Classes/scene/TrueMan/TrueManGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kLookAhead = 6;  // hops
constexpr int kCentre = TMGridGroup::kCentre;

/// One monster's cells from the target of its present hop on.
using Track = std::vector<GLPos>;

GLPos step(GLPos pos, GLDirection direction) {
    GLPos to = pos;
    switch (direction) {
        case GLDirection::Left:
            --to.column;
            break;
        case GLDirection::Up:
            ++to.row;
            break;
        case GLDirection::Right:
            ++to.column;
            break;
        case GLDirection::Down:
            --to.row;
            break;
        default:
            break;
    }
    return TMGridGroup::contains(to) ? to : pos;
}

std::vector<Track> tracks(const TrueManGameLayer& layer) {
    std::vector<Track> all;
    for (engine::Node* child : layer.getEnmeyGroup()->children()) {
        auto* monster = dynamic_cast<TMEnemySprite*>(child);
        if (!monster) {
            continue;
        }
        Track track;
        const auto& path = monster->getPath();
        for (size_t i = size_t(std::max(monster->getIndex(), 0)); i < path.size(); ++i) {
            track.push_back(path[i].pos());
        }
        all.push_back(track);
    }
    return all;
}

/// Whether the hop from `from` to `to`, the k-th from now (0 is the present one), is caught.
bool caught(const std::vector<Track>& all, int k, GLPos from, GLPos to) {
    for (const Track& track : all) {
        if (size_t(k) >= track.size()) {
            continue;
        }
        GLPos target = track[size_t(k)];
        if (target == to || (k > 0 && target == from && track[size_t(k - 1)] == to)) {
            return true;
        }
    }
    return false;
}

/// The hops survived from hop k on, the hero standing at `at`, up to kLookAhead.
int survival(const std::vector<Track>& all, int k, GLPos at) {
    if (k > kLookAhead) {
        return k;
    }
    int best = k;
    for (GLDirection d : {GLDirection::Left, GLDirection::Up, GLDirection::Right, GLDirection::Down}) {
        GLPos to = step(at, d);
        if (!caught(all, k, at, to)) {
            best = std::max(best, survival(all, k + 1, to));
            if (best > kLookAhead) {
                break;
            }
        }
    }
    return best;
}

int cost(const std::vector<Track>& all, GLPos at, GLDirection next) {
    GLPos to = step(at, next);
    int lived = caught(all, 1, at, to) ? 1 : survival(all, 2, to);
    int edge = std::abs(to.row - kCentre) + std::abs(to.column - kCentre);
    return (kLookAhead + 1 - lived) * 100 + edge;
}

}  // namespace

void trueManHint(std::vector<Move>& moves) {
    TrueManGameLayer* layer = TrueManGameLayer::instance;
    if (!layer || !layer->getPlayerSprite() || layer->getPlayerSprite()->getGlRoleDead()) {
        return;
    }
    if (!layer->getGameStart()) {
        auto touch =
            std::find_if(moves.begin(), moves.end(), [](const Move& m) { return m.kind != MoveKind::Wait; });
        if (touch != moves.end()) {
            std::rotate(moves.begin(), touch, touch + 1);
        }
        return;
    }
    TMPlayerSprite* hero = layer->getPlayerSprite();
    std::vector<Track> all = tracks(*layer);
    auto costOf = [&](const Move& move) {
        GLDirection next = hero->getDirection();
        if (move.kind == MoveKind::Swipe) {
            float a = std::atan2(move.dy, move.dx);
            next = GameSlideLayerBase::directionForAngle(a < 0 ? a + 6.2831853f : a, 0);
        }
        return cost(all, hero->getCurPos(), next) * 2 + (move.kind == MoveKind::Swipe ? 1 : 0);
    };
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const Move& a, const Move& b) { return costOf(a) < costOf(b); });
}

}  // namespace autoplay
