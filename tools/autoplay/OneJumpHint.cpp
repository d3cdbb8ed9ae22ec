// The two-lane runner's hint: a tap in the lane whose runner should take off now.
//
// A runner clears a box when it takes off between about 0.09 s before and 0.03 s after the
// moment that puts the top of its jump over the box's middle.
#include <algorithm>

#include "Classes/scene/OneJump/OJGameBase.h"
#include "Classes/scene/OneJump/OJRunner.h"
#include "Classes/scene/OneJump/OJStickNode.h"
#include "Classes/scene/OneJump/OJStickNodeLine.h"
#include "Classes/scene/OneJump/OneJumpGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"
#include "tools/autoplay/TwoLaneHint.h"

namespace autoplay {

namespace {

constexpr float kBestDelay = -0.03f;  // the middle of the window above, in seconds

/// How long until the runner's best take-off, in seconds (negative once it is past); never
/// for a runner that is in the air or has no box ahead.
LanePlan takeOff(const OJGameBase& lane) {
    const OJRunner& runner = *lane.getRunner();
    if (runner.isJumping()) {
        return {kNeverDue, lane.getTouchRect()};
    }
    const float speed = OJRunner::kRunSpeed * engine::director().timeScale();
    const float left = runner.getWorldBoundBox(false).minX();
    float best = kNeverDue;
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
    return {best, lane.getTouchRect()};
}

}  // namespace

void oneJumpHint(std::vector<Move>& moves) {
    twoLaneHint(moves, OneJumpGameLayer::instance, takeOff);
}

}  // namespace autoplay
