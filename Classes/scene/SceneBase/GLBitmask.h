// The three physics masks that the framework hands to a body, the two patterns the games
// use, and the node tags in common use.
#pragma once

#include <cstdint>

struct GLBitmask {
    uint32_t category = 0;
    uint32_t contactTest = 0;
    /// Zero: bodies never push each other, every meeting is only reported as a contact.
    uint32_t collision = 0;
};

constexpr GLBitmask kHeroBitmask{1, 16, 0};
/// Coins, thorns, obstacles: everything the hero can touch.
constexpr GLBitmask kTouchableBitmask{16, 1, 0};

constexpr int kHeroTag = 1;
constexpr int kHazardTag = 3;  // deadly on contact
constexpr int kCoinTag = 10;
