// The ring of numbered sectors that the hero runs round: the numbered disc with two uses per
// sector. Each hit on a sector shrinks its number; the second one makes it vanish, though the
// sector stays in the ring.
#pragma once

#include <vector>

#include "Classes/scene/AA/AANumberCircle.h"

class CN2NumberCircle : public AANumberCircle {
public:
    static constexpr float kEdgeGap = 190;  // from the ring to the screen's side
    static constexpr float kShrinkTime = 0.5f;

    /// A ring of `count` sectors whose radius leaves kEdgeGap to each side of the screen.
    static CN2NumberCircle* create(int count) { return engine::create<CN2NumberCircle>(count); }
    using AANumberCircle::init;
    bool init(int count);
    static float ringRadius();

    /// One use of sector index + 1; its number shrinks to what is left.
    void minusNumberRank(int index);
    int getUses(int index) const { return uses_[size_t(index)]; }
    float getBaseScale() const { return baseScale_; }

private:
    std::vector<int> uses_;
    float baseScale_ = 1;
};
