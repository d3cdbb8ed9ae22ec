#include "tools/autoplay/TwoLaneHint.h"

#include <algorithm>

#include "Classes/scene/OneJump/OJGameBase.h"
#include "Classes/scene/OneJump/OneJumpGameLayer.h"

namespace autoplay {

namespace {

constexpr float kSegment = float(kBeginFrames) / 60;

/// Puts the first move that matches in front, keeping the order of the others.
void bringForward(std::vector<Move>& moves, const Move& wanted) {
    auto found = std::find(moves.begin(), moves.end(), wanted);
    if (found != moves.end()) {
        std::rotate(moves.begin(), found, found + 1);
    }
}

/// The tap among the moves that lands in the area.
const Move* tapIn(const std::vector<Move>& moves, const engine::Rect& area) {
    for (const Move& move : moves) {
        if (move.kind == MoveKind::Tap && area.contains({move.x, move.y})) {
            return &move;
        }
    }
    return nullptr;
}

}  // namespace

void twoLaneHint(std::vector<Move>& moves, OneJumpGameLayer* layer, LanePlan (*plan)(const OJGameBase&)) {
    if (!layer || !layer->getLane(0) || !layer->getLane(1)) {
        return;
    }
    if (!layer->getGameStart()) {
        if (const Move* tap = tapIn(moves, layer->getLane(1)->getTouchRect())) {
            bringForward(moves, Move(*tap));  // the card's
        }
        return;
    }
    LanePlan plans[2] = {plan(*layer->getLane(0)), plan(*layer->getLane(1))};
    const int first = plans[0].due <= plans[1].due ? 0 : 1;
    const float gap = plans[1 - first].due - plans[first].due;
    // Early by half the part of a segment that the other lane would lose.
    const float early = std::max(0.f, kSegment - gap) / 2;
    const Move* tap = tapIn(moves, plans[first].area);
    if (tap && plans[first].due <= early) {
        bringForward(moves, Move(*tap));
    } else if (plans[first].due - early < kSegment) {
        bringForward(moves, Move{MoveKind::Wait, 0, 0, 0, 0, 1});
    }
}

}  // namespace autoplay
