/*
 * Builds single turns of straight motions from timed moves, leaving the repeating to the caller.
 */
#include "Classes/scene/SceneBase/GLMotionLoops.h"

#include <cstdlib>

using engine::Vec2;

namespace glmotion {
namespace {

// Only `to` reaches the action; `from` just sets the time, so the node must already stand there.
// 300 units at speed 100 take 3 s.
engine::ActionPtr moveAtSpeed(Vec2 from, Vec2 to, float speed) {
    return engine::moveTo(speed > 0 ? from.distance(to) / speed : 0, to);
}

}  // namespace

engine::ActionPtr shuttle(Vec2 s, Vec2 a, Vec2 b, float speed) {
    return engine::sequence(moveAtSpeed(s, a, speed), moveAtSpeed(a, s, speed), moveAtSpeed(s, b, speed),
                            moveAtSpeed(b, s, speed));
}

engine::ActionPtr belt(Vec2 s, Vec2 a, Vec2 b, float speed) {
    return engine::sequence(moveAtSpeed(s, a, speed), engine::place(b), moveAtSpeed(b, s, speed));
}

Vec2 randomPointBetween(Vec2 a, Vec2 b) {
    float fraction = float(lrand48()) / 2147483648.f;
    return a + (b - a) * fraction;
}

}  // namespace glmotion
