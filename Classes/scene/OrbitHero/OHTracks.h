// Where OrbitHero's tracks lie: six rings round a point a little left of the screen's
// centre, one step apart, all scaled with the window's width.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/Geometry.h"

namespace OHTracks {

constexpr float kDesignWidth = 1080;
constexpr float kCentreShift = 30;  // the centre lies this far left of the middle
constexpr float kInnerRadius = 30;  // track 0, x the unit
constexpr float kStep = 96;         // between two tracks, x the unit
constexpr int kOutermost = 5;

/// s: the window's width over the design width.
inline float unit() {
    return engine::director().visibleSize().width / kDesignWidth;
}
inline engine::Vec2 centre() {
    engine::Size window = engine::director().visibleSize();
    return {window.width / 2 - kCentreShift, window.height / 2};
}
/// D: the distance between two tracks.
inline float step() {
    return kStep * unit();
}
/// The radius of track `track`, which may lie between two.
inline float radius(float track) {
    return kInnerRadius * unit() + track * step();
}

}  // namespace OHTracks
