// The two-lane runner's hint: a tap in the lane whose runner should take off now, else a wait
// of one frame when a take-off is near, else the runners run on. The card's tap comes first.
//
// A runner clears a box when it takes off between about 0.09 s before and 0.03 s after the
// moment that puts the top of its jump over the box's middle. Two touches begin a segment
// apart at least, so when both lanes are due within a segment, the first lane takes off early
// and the second late by the same amount.
#include <algorithm>
#include <limits>

#include "Classes/scene/OneJump/OJGameBase.h"
#include "Classes/scene/OneJump/OJRunner.h"
#include "Classes/scene/OneJump/OJStickNode.h"
#include "Classes/scene/OneJump/OJStickNodeLine.h"
#include "Classes/scene/OneJump/OneJumpGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kNever = std::numeric_limits<float>::max();
constexpr float kBestDelay = -0.03f;  // the middle of the window above, in seconds
constexpr float kSegment = float(kBeginFrames) / 60;

/// How long until the runner's best take-off, in seconds (negative once it is past); kNever
/// for a runner that is in the air or has no box ahead.
float secondsToTakeOff(const OJGameBase& lane) {
    const OJRunner& runner = *lane.getRunner();
    if (runner.isJumping()) {
        return kNever;
    }
    const float speed = OJRunner::kRunSpeed * engine::director().timeScale();
    const float left = runner.getWorldBoundBox(false).minX();
    float best = kNever;
    for (engine::Node* child : lane.getStickLine()->getHolder()->children()) {
        const engine::Rect rect = static_cast<const OJStickNode*>(child)->getBoxRect();
        // The crate's picture, and so its body, is square on the larger of the two sides.
        const float side = std::max(rect.size.width, rect.size.height);
        if (rect.origin.x + side < left) {
            continue;
        }
        const float middle = rect.origin.x + side / 2;
        best = std::min(
            best, (middle - runner.getWorldPosition().x) / speed - OJRunner::kJumpHalfTime - kBestDelay);
    }
    return best;
}

/// Puts the first move that matches in front, keeping the order of the others.
void bringForward(std::vector<Move>& moves, const Move& wanted) {
    auto found = std::find(moves.begin(), moves.end(), wanted);
    if (found != moves.end()) {
        std::rotate(moves.begin(), found, found + 1);
    }
}

/// The tap among the moves that lands in the lane.
const Move* tapIn(const std::vector<Move>& moves, const OJGameBase& lane) {
    for (const Move& move : moves) {
        if (move.kind == MoveKind::Tap && lane.getTouchRect().contains({move.x, move.y})) {
            return &move;
        }
    }
    return nullptr;
}

}  // namespace

void oneJumpHint(std::vector<Move>& moves) {
    OneJumpGameLayer* layer = OneJumpGameLayer::instance;
    if (!layer || !layer->getLane(0) || !layer->getLane(1)) {
        return;
    }
    if (!layer->getGameStart()) {
        if (const Move* tap = tapIn(moves, *layer->getLane(1))) {
            bringForward(moves, Move(*tap));  // the card's
        }
        return;
    }
    float due[2] = {secondsToTakeOff(*layer->getLane(0)), secondsToTakeOff(*layer->getLane(1))};
    const int first = due[0] <= due[1] ? 0 : 1;
    const float gap = due[1 - first] - due[first];
    // Early by half the part of a segment that the other lane would lose.
    const float early = std::max(0.f, kSegment - gap) / 2;
    const Move* tap = tapIn(moves, *layer->getLane(first));
    if (tap && due[first] <= early) {
        bringForward(moves, Move(*tap));
    } else if (due[first] - early < kSegment) {
        bringForward(moves, Move{MoveKind::Wait, 0, 0, 0, 0, 1});
    }
}

}  // namespace autoplay
