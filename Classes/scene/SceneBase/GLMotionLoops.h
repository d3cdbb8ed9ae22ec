// One turn of the endless straight motions that several helpers start: a shuttle through a
// start point to either end and a one-way belt, both at a constant speed.
#pragma once

#include "engine/actions/Actions.h"

namespace glmotion {

/// s -> a -> s -> b -> s, each move taking its length / speed (none without a speed).
engine::ActionPtr shuttle(engine::Vec2 s, engine::Vec2 a, engine::Vec2 b, float speed);
/// s -> a, a jump to b, b -> s.
engine::ActionPtr belt(engine::Vec2 s, engine::Vec2 a, engine::Vec2 b, float speed);
/// A random point of the segment a -> b (one fraction lrand48 / 2^31 for both axes).
engine::Vec2 randomPointBetween(engine::Vec2 a, engine::Vec2 b);

}  // namespace glmotion
