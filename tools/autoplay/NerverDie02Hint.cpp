// The sliding two-lane runner's hint: a tap in a lane's upper half to jump a ground box, in
// its lower half to slide under a raised one, each when its lane's move is due.
//
// A jump is best begun when the top of it comes over the box's middle; a slide, which is
// far longer than the runner takes to pass beneath, when its own middle does.
#include <algorithm>

#include "Classes/scene/NerverDie02/ND2GameBase.h"
#include "Classes/scene/NerverDie02/ND2Runner.h"
#include "Classes/scene/NerverDie02/ND2StickNode.h"
#include "Classes/scene/NerverDie02/NerverDie02GameLayer.h"
#include "Classes/scene/OneJump/OJStickNodeLine.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"
#include "tools/autoplay/TwoLaneHint.h"

namespace autoplay {

namespace {

constexpr float kJumpDelay = -0.03f;  // seconds after the moment above, for the jump's window

/// The lane's half where a touch jumps (upper) or slides (lower).
engine::Rect half(const OJGameBase& lane, bool lower) {
    engine::Rect rect = lane.getTouchRect();
    rect.size.height /= 2;
    if (!lower) {
        rect.origin.y += rect.size.height;
    }
    return rect;
}

LanePlan nextMove(const OJGameBase& lane) {
    const auto& runner = static_cast<const ND2Runner&>(*lane.getRunner());
    if (runner.isBusy()) {
        return {kNeverDue, half(lane, false)};
    }
    const float scale = engine::director().timeScale();
    const float speed = ND2Runner::kRunSpeed * scale;
    const float left = runner.getWorldBoundBox(false).minX();
    LanePlan best{kNeverDue, half(lane, false)};
    for (engine::Node* child : lane.getStickLine()->getHolder()->children()) {
        const auto* box = static_cast<const ND2StickNode*>(child);
        const engine::Rect rect = box->getBoxRect();
        // The crate is square on the larger side; a raised one is centred over its rectangle.
        const float side = std::max(rect.size.width, rect.size.height);
        const bool raised = box->getType() == ND2StickNode::kRaised;
        const float middle = raised ? rect.midX() : rect.origin.x + side / 2;
        if (middle + side / 2 < left) {
            continue;
        }
        const float reach = (middle - runner.getWorldPosition().x) / speed;
        const float due = raised ? reach - ND2Runner::kSlideTime / 2 / scale
                                 : reach - ND2Runner::kJumpHalfTime / scale - kJumpDelay;
        if (due < best.due) {
            best = {due, half(lane, raised)};
        }
    }
    return best;
}

}  // namespace

void nerverDie02Hint(std::vector<Move>& moves) {
    twoLaneHint(moves, NerverDie02GameLayer::instance, nextMove);
}

}  // namespace autoplay
