// The measures that all four runners of the ring share: the two lane radii, a runner's
// height, the ring's centre and the speed along the outer lane, all from the canvas size.
#pragma once

#include "engine/core/Geometry.h"

struct CarInfo {
    /// The outer lane keeps this margin to the canvas's sides, the inner lane this gap inside.
    static constexpr float kSideMargin = 75;
    static constexpr float kLaneGap = 120;
    static constexpr float kHeight = 100;
    /// Half a lap of the outer lane takes pi x 490 / 1200 seconds at any canvas width.
    static constexpr float kSpeedPerRadius = 1200.0f / 490;

    float innerRadius = 0;
    float outerRadius = 0;
    float height = 0;
    engine::Vec2 centre;
    float speed = 0;  // units per second
    float spare = 0.05f;

    /// For a canvas of this size, s being its width over 1080.
    static CarInfo forCanvas(engine::Size canvas) {
        const float s = canvas.width / 1080;
        CarInfo info;
        info.outerRadius = (canvas.width - kSideMargin * s) / 2;
        info.innerRadius = info.outerRadius - kLaneGap * s;
        info.height = kHeight * s;
        info.centre = {canvas.width / 2, canvas.height / 2};
        info.speed = info.outerRadius * kSpeedPerRadius;
        return info;
    }
};
