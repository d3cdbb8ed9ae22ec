// The Thief's jump geometry: how high and how long each jump of an airtime goes, how far the
// world scrolls meanwhile, and the path the hero follows (straight up and down: the world
// moves instead).
#pragma once

#include "engine/actions/Action.h"

struct THJumpData {
    float distance = 0;  // what the world scrolls during the jump
    float height = 0;
    float duration = 0;  // up and down again
};

class THJumpDataManager {
public:
    static constexpr float kWorldSpeed = 700;
    static constexpr float kFirstHeight = 450;
    static constexpr float kFirstDuration = 0.7f;
    static constexpr float kStepDown = 150;  // each later jump of an airtime is lower by this
    static constexpr int kPathPoints = 49;

    static THJumpDataManager* getInstance();

    /// Jump `n` of an airtime (0 for running off a stage), its height scaled by `f`.
    THJumpData getJumpData(int n, float f) const;
    /// A parabola `width` wide and `h` high over t, followed on for k times as long; a fall
    /// (not `real`) starts at its top.
    engine::FiniteTimeAction* getJumpAction(float width, float t, float h, bool real, int k) const;

private:
    THJumpDataManager() = default;
};
