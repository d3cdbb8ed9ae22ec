// Starters of endless back-and-forth movements: even shuttles and belts between two points,
// and swings that are fastest in the middle.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class GLActionUtil {
public:
    static GLActionUtil* getInstance();

    /// From `s`: to a, back to s, to b, back to s, for ever, at the speed |a - b| / legTime.
    void runUniformStraightLineFromToToFromRepeat(engine::Node* node, engine::Vec2 s, engine::Vec2 a,
                                                  engine::Vec2 b, float legTime, bool swap, int tag);
    /// The same from a random point of a -> b, in a random first direction.
    void runUniformStraightLineFromToToFromRepeat(engine::Node* node, engine::Vec2 a, engine::Vec2 b,
                                                  float legTime, int tag);
    /// A one-way belt: from `s` to a, a jump to b, on to s, for ever, at the same speed.
    void runUniformStraightLineFromToRepeat(engine::Node* node, engine::Vec2 s, engine::Vec2 a,
                                            engine::Vec2 b, float legTime, bool swap, int tag);
    void runUniformStraightLineFromToRepeat(engine::Node* node, engine::Vec2 a, engine::Vec2 b, float legTime,
                                            int tag);
    /// From the midpoint, swings to a and b in turn, each leg taking duration / 2 and stopping
    /// at the ends.
    void runSpeedSlowStraightLineRepeat(engine::Node* node, engine::Vec2 a, engine::Vec2 b, float duration,
                                        bool swap, int tag);
    /// Speeds away by `offset`, slows back, waits `pause`, for ever.
    void runSpeedUoGoSlowDownBackStraightLineRepeat(engine::Node* node, engine::Vec2 offset, float duration,
                                                    float pause);

    void exchangeTwoPoints(engine::Vec2& a, engine::Vec2& b);

private:
    GLActionUtil() = default;
};
