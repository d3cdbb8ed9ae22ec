// The draws and measures that the BallDash pattern builders share.
#pragma once

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/Random.h"

namespace bdchance {

/// A uniform fraction in [0, 1).
inline float fraction() {
    return engine::randomRange(0, 1);
}

/// True for an odd draw.
inline bool coin() {
    return (lrand48() & 1) != 0;
}

inline engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace bdchance
