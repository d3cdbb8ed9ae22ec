// The Relay game's measures, which follow the window's height: the brick unit, the height of
// the sky above the ground, and the ground's top edge.
#pragma once

#include "engine/core/Director.h"

namespace relay {

inline float unit() {
    return engine::director().visibleSize().height / 1920 * 40;
}

/// From the ground's top edge to the top of the window.
inline float sky() {
    return 19 * unit() + 450;
}

inline float groundTop() {
    return engine::director().visibleSize().height - sky();
}

}  // namespace relay
