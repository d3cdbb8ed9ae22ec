// Intersections of segments and of lines through two points each.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

/// Whether the segments a-b and c-d share a point; parallel segments never do.
bool segmentsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);

/// Where the line through a and b crosses the line through c and d; none when parallel.
std::optional<engine::Vec2> lineIntersection(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
