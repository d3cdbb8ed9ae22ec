// Where two lines or segments cross.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// The lines through a-b and c-d as parameters: point = a + s (b - a) = c + t (d - c).
/// Nothing when they are parallel (or a segment has no length).
std::optional<std::pair<float, float>> lineParameters(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// The crossing of the two infinite lines.
std::optional<Vec2> lineIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// The crossing of the segments a-b and c-d, ends included.
std::optional<Vec2> segmentIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

}  // namespace engine
