// The two-lane runners' shared hint: each lane's next move is due at some time, and the hint
// taps the lane due first when its time has come, else waits a frame when a move is near.
// Two touches begin a segment apart at least, so when both lanes are due within a segment,
// the first lane moves early and the second late by the same amount.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/autoplay/Moves.h"

class OJGameBase;
class OneJumpGameLayer;

namespace autoplay {

/// A lane's next move: seconds until it is best begun (negative once past; kNeverDue for
/// none) and the screen area that a tap for it must land in.
struct LanePlan {
    float due;
    engine::Rect area;
};
constexpr float kNeverDue = std::numeric_limits<float>::max();

/// The card's tap in the lower lane first; then the move of the lane due first, or a wait.
void twoLaneHint(std::vector<Move>& moves, OneJumpGameLayer* layer, LanePlan (*plan)(const OJGameBase&));

}  // namespace autoplay
