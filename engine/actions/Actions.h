// The functions that build actions, so that a motion reads as it looks:
//   hero->run(sequence(moveBy(0.2f, {10, 0}), call([this] { land(); })));
// Moves, jumps and curves add their change to the position, so that several combine;
// rotate, scale and fade write their value.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Flow.h"
#include "engine/core/Geometry.h"

namespace engine {

class Animation;
using ActionPtr = FiniteTimeAction*;

// Motion.
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr jumpBy(float duration, Vec2 delta, float height, int jumps = 1);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps = 1);
/// Cubic Bezier from the start through control points c1, c2 to end (relative for By).
ActionPtr bezierBy(float duration, Vec2 c1, Vec2 c2, Vec2 end);
ActionPtr bezierTo(float duration, Vec2 c1, Vec2 c2, Vec2 end);
/// Cardinal spline through the points, equal time per segment; tension 0 is Catmull-Rom.
ActionPtr splineTo(float duration, std::vector<Vec2> points, float tension = 0);
/// Through the start position plus each point.
ActionPtr splineBy(float duration, std::vector<Vec2> points, float tension = 0);
ActionPtr place(Vec2 position);
/// Circles a centre that lies `radius` away, the node starting at `angle` degrees from it
/// (counter-clockwise from +x); the radius and angle change by their deltas over the time.
ActionPtr orbitCamera(float duration, float radius, float deltaRadius, float angle, float deltaAngle);

// Look.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr fadeTo(float duration, uint8_t opacity);
ActionPtr tintTo(float duration, Color3B colour);
ActionPtr tintBy(float duration, int dr, int dg, int db);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float sx, float sy);
ActionPtr scaleBy(float duration, float scale);
ActionPtr scaleBy(float duration, float sx, float sy);
/// Takes the shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr show();
ActionPtr hide();
ActionPtr toggleVisibility();
ActionPtr flipX(bool flipped);
ActionPtr flipY(bool flipped);
/// Shows the animation's frames on a sprite and leaves the last one shown.
ActionPtr animate(Animation* animation);

// Time and flow.
ActionPtr delay(float duration);
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();
ActionPtr sequence(const std::vector<FiniteTimeAction*>& actions);
template <class... A>
ActionPtr sequence(A*... actions) {
    return sequence(std::vector<FiniteTimeAction*>{actions...});
}
ActionPtr spawn(const std::vector<FiniteTimeAction*>& actions);
template <class... A>
ActionPtr spawn(A*... actions) {
    return spawn(std::vector<FiniteTimeAction*>{actions...});
}
ActionPtr repeat(FiniteTimeAction* action, unsigned times);

/// Endless repetition; a repeat of no duration runs once a frame.
RepeatForever* repeatForever(FiniteTimeAction* action);

/// Runs an action at a speed that may change at any time, to 0 too.
Speed* speed(Action* action, float factor);

}  // namespace engine
