/*
 * Makes the balls and starts the repeating motions that the obstacle kinds combine. It keeps no
 * state: each motion is an action on the node passed in, so that node has to be placed and scaled
 * before its motion starts. Swings and swellings are chains of relative steps that add up to zero,
 * which is why they can repeat without drifting. The straight strokes of the pipes go through the
 * shared motion maker instead.
 */
#include "Classes/scene/Climb/ClimbParts.h"

#include <cstdlib>
#include <vector>

#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace climbparts {

namespace {

const char* const kBall = "or_bounceball.png";

}  // namespace

GLActionUtil& motion() {
    return *GLActionUtil::getInstance();
}

bool oddDraw() {
    return (lrand48() & 1) != 0;
}

GLSPrite* addBall(engine::Node* parent, float scale, Vec2 at) {
    GLSPrite* ball = GLSPrite::create(kBall);
    ball->tiePhysicsCircle(kTouchableBitmask, kHazardTag, ball->contentSize().height / 2, false);
    ball->setScale(scale);
    ball->setPosition(at);
    parent->addChild(ball);
    return ball;
}

// Measures a sprite that is never added to a parent, so a layout can work out a path before it
// makes the ball itself.
float ballWidth(float scale) {
    return GLSPrite::create(kBall)->contentSize().width * scale;
}

// The four quarters cancel out: an angle of 60 goes from 0 to 60, back to 0, on to -60 and back to
// 0. Slowing outwards and speeding up inwards gives the look of a pendulum.
void runSwing(engine::Node* pendulum, float angle, float step) {
    pendulum->run(
        engine::repeatForever(engine::sequence(VKRotateVarBy::create(step, angle, VarType::Decelerate),
                                               VKRotateVarBy::create(step, -angle, VarType::Accelerate),
                                               VKRotateVarBy::create(step, -angle, VarType::Decelerate),
                                               VKRotateVarBy::create(step, angle, VarType::Accelerate))));
}

void runCircling(engine::Node* ball, Vec2 centre, float time, float angle, int steps) {
    // Taken from where the ball stands now, so a ball must be in its starting place before this
    // call.
    const float radius = ball->position().distance(centre);
    std::vector<engine::FiniteTimeAction*> turns;
    for (int i = 0; i < steps; ++i) {
        auto* turn = VKCircleVarBy::create(time, centre, radius, radius, angle, VarType::Uniform);
        turn->setChangeRotation(true);
        turns.push_back(turn);
    }
    // A pass need not be a full circle: one step of 90 degrees closes the round after four passes.
    ball->run(engine::repeatForever(engine::sequence(turns)));
}

// Each pipe moves half the gap, in opposite directions, so a gap of 450 closes after 225 from
// either side.
void runPipesTowardsCentre(engine::Node* left, engine::Node* right, float gap, float time, float pause) {
    motion().runSpeedUoGoSlowDownBackStraightLineRepeat(left, {gap / 2, 0}, time, pause);
    motion().runSpeedUoGoSlowDownBackStraightLineRepeat(right, {-gap / 2, 0}, time, pause);
}

void runPipesInTurn(engine::Node* left, engine::Node* right, float gap, float time, float pause) {
    motion().runSpeedUoGoSlowDownBackStraightLineRepeat(left, {gap, 0}, time, pause);
    // The right pipe gets the same stroke and pause but starts late, which keeps the two out of
    // step. The lambda captures by value because it runs after this function has returned.
    right->run(engine::sequence(
        engine::delay(pause), engine::call([right, gap, time, pause] {
            motion().runSpeedUoGoSlowDownBackStraightLineRepeat(right, {-gap, 0}, time, pause);
        })));
}

// With a scale of 0.5 and an amount of 1.5 the ball goes to 2, 3.5, 2 and back to 0.5.
void runSwelling(engine::Node* ball, float amount, float step) {
    ball->run(
        engine::repeatForever(engine::sequence(VKScaleVarBy::create(step, amount, VarType::Accelerate),
                                               VKScaleVarBy::create(step, amount, VarType::Decelerate),
                                               VKScaleVarBy::create(step, -amount, VarType::Accelerate),
                                               VKScaleVarBy::create(step, -amount, VarType::Decelerate))));
}

}  // namespace climbparts
