// Angle constants and the normalisation that the geometry helpers share. Angles are in
// radians; sums run in double precision and results are stored back as float.
#pragma once

#include "engine/core/Geometry.h"

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;

/// Brings an angle into [0, 2pi] by whole turns; 2pi itself stays.
void normalizeAngle(float& angle);

/// The angle, normalised.
float normalizedAngle(double angle);

/// The direction of a vector, as atan2 gives it.
float angleOf(engine::Vec2 v);

/// The unit vector of a direction.
engine::Vec2 direction(double angle);

/// The direction after reflecting a ray of direction `angle` on an edge of direction `edge`.
float reflectAngle(float angle, float edge);
