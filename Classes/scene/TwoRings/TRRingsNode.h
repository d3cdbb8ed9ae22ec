// The two concentric rings of TwoRings, drawn as outlines at the screen's centre, and the
// radii that the hero, the balls and the energy dots go round on.
#pragma once

#include "engine/scene/Node.h"

class TRRingsNode : public engine::Node {
public:
    static TRRingsNode* create() { return engine::create<TRRingsNode>(); }
    bool init();

    static constexpr float kDesignWidth = 1080;
    static constexpr float kBigRadius = 390;
    static constexpr float kSmallInset = 175;  // the small ring lies this far inside the big one
    static constexpr float kSmallWide = 215;   // the small ring on windows wider than the design
    static constexpr float kEnergyInset = 40;
    static constexpr float kEnergyWide = 350;

    /// For a window `width` units wide; the rings stop growing beyond the design width.
    static float smallRadius(float width);
    static float bigRadius(float width);
    static float energyRadius(float width);
    static float radius(bool small, float width) { return small ? smallRadius(width) : bigRadius(width); }
    /// The centre of the rings: the middle of the screen.
    static engine::Vec2 centre();
};
