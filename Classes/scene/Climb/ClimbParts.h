// The pieces that the pipe obstacles of the climbing games are made of: deadly balls, the
// motions of pendulums, circling balls and pipes that close the gap, and the draw that picks
// a direction.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class GLActionUtil;
class GLSPrite;

namespace climbparts {

/// The action tag of the glides.
constexpr int kGlideTag = 0;

/// The motions' maker.
GLActionUtil& motion();
/// One draw of the program's generator: true when it is odd.
bool oddDraw();
/// A deadly round ball at `scale`, its body half the picture's height, added to `parent`.
GLSPrite* addBall(engine::Node* parent, float scale, engine::Vec2 at);
/// The ball's width on screen at `scale`.
float ballWidth(float scale);
/// Swings from hanging straight down by `angle` each way, fastest at the bottom, each quarter
/// taking `step`.
void runSwing(engine::Node* pendulum, float angle, float step);
/// Circles `centre` at the ball's present distance, `steps` turns of `angle` in `time` each,
/// turning the ball with its path, for ever.
void runCircling(engine::Node* ball, engine::Vec2 centre, float time, float angle, int steps);
/// Both pipes close the gap in the middle and part again, in step.
void runPipesTowardsCentre(engine::Node* left, engine::Node* right, float gap, float time, float pause);
/// Each pipe strikes across the whole gap in turn, the right one `pause` later.
void runPipesInTurn(engine::Node* left, engine::Node* right, float gap, float time, float pause);
/// Swells from its scale by 2 x `amount` and back, each half in two steps of `step`.
void runSwelling(engine::Node* ball, float amount, float step);

}  // namespace climbparts
