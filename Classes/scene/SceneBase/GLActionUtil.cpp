/*
 * Each starter puts the node where needed, builds one cycle of moves and runs it under
 * repeatForever. The uniform movements turn the time of a full leg into a speed, so partial legs
 * from the start point keep the same pace. The swings are made of relative moves that add up to
 * zero, so that repeating them does not let the node drift.
 */
#include "Classes/scene/SceneBase/GLActionUtil.h"

#include <cstdlib>
#include <utility>

#include "Classes/scene/SceneBase/GLMotionLoops.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/scene/Node.h"

using engine::Vec2;

namespace {

/// The speed at which a leg of length |a - b| takes `legTime`.
float legSpeed(Vec2 a, Vec2 b, float legTime) {
    // Points 300 apart with a legTime of 2 give 150 units a second. A legTime of zero or less
    // gives speed 0 instead of a division by zero.
    return legTime > 0 ? a.distance(b) / legTime : 0;
}

}  // namespace

GLActionUtil* GLActionUtil::getInstance() {
    static GLActionUtil* instance = new GLActionUtil();
    return instance;
}

void GLActionUtil::exchangeTwoPoints(Vec2& a, Vec2& b) {
    std::swap(a, b);
}

void GLActionUtil::runUniformStraightLineFromToToFromRepeat(engine::Node* node, Vec2 s, Vec2 a, Vec2 b,
                                                            float legTime, bool swap, int tag) {
    // The points are copies, so swapping them changes which end is visited first and leaves the
    // caller's values alone.
    if (swap) {
        exchangeTwoPoints(a, b);
    }
    node->setPosition(s);
    node->run(engine::repeatForever(glmotion::shuttle(s, a, b, legSpeed(a, b, legTime))), tag);
}

void GLActionUtil::runUniformStraightLineFromToToFromRepeat(engine::Node* node, Vec2 a, Vec2 b, float legTime,
                                                            int tag) {
    Vec2 s = glmotion::randomPointBetween(a, b);
    // The lowest random bit decides the direction, so both are equally likely.
    runUniformStraightLineFromToToFromRepeat(node, s, a, b, legTime, (lrand48() & 1) != 0, tag);
}

void GLActionUtil::runUniformStraightLineFromToRepeat(engine::Node* node, Vec2 s, Vec2 a, Vec2 b,
                                                      float legTime, bool swap, int tag) {
    if (swap) {
        exchangeTwoPoints(a, b);
    }
    node->setPosition(s);
    node->run(engine::repeatForever(glmotion::belt(s, a, b, legSpeed(a, b, legTime))), tag);
}

void GLActionUtil::runUniformStraightLineFromToRepeat(engine::Node* node, Vec2 a, Vec2 b, float legTime,
                                                      int tag) {
    Vec2 s = glmotion::randomPointBetween(a, b);
    runUniformStraightLineFromToRepeat(node, s, a, b, legTime, (lrand48() & 1) != 0, tag);
}

void GLActionUtil::runSpeedSlowStraightLineRepeat(engine::Node* node, Vec2 a, Vec2 b, float duration,
                                                  bool swap, int tag) {
    if (swap) {
        exchangeTwoPoints(a, b);
    }
    Vec2 middle = (a + b) / 2;
    float leg = duration / 2;
    node->setPosition(middle);
    // With a = (0, 0), b = (200, 0) and duration 2, the node starts at (100, 0) and moves by -100,
    // +100, +100 and -100 in x, one second each. It is back in the middle after 4 seconds, twice
    // the duration.
    auto* loop = engine::sequence(VKMoveVarBy::create(leg, a - middle, VarType::Decelerate),
                                  VKMoveVarBy::create(leg, middle - a, VarType::Accelerate),
                                  VKMoveVarBy::create(leg, b - middle, VarType::Decelerate),
                                  VKMoveVarBy::create(leg, middle - b, VarType::Accelerate));
    node->run(engine::repeatForever(loop), tag);
}

void GLActionUtil::runSpeedUoGoSlowDownBackStraightLineRepeat(engine::Node* node, Vec2 offset, float duration,
                                                              float pause) {
    // The node is not positioned first: the swing starts wherever it stands, and the two opposite
    // offsets bring it back there before the pause.
    auto* loop =
        engine::sequence(VKMoveVarBy::create(duration, offset, VarType::Accelerate),
                         VKMoveVarBy::create(duration, -offset, VarType::Decelerate), engine::delay(pause));
    node->run(engine::repeatForever(loop));
}
