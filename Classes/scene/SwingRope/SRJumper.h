// The hero of the SwingRope game: it hangs by one hand from the tip of the current rope and
// swings with it; a throw flies it along the previewed curve, and it catches the next rope
// when it passes close enough to that rope's tip.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class SRJumper : public GLRoleSprite {
public:
    static constexpr float kHeight = 150;
    static constexpr int kPointCount = 25;
    static constexpr float kPointSpacing = 50;  // along x
    static constexpr float kFlightTime = 1;
    static constexpr float kCatchDistance = 125;
    static constexpr float kCatchBelow = 20, kCatchAbove = 50;

    static SRJumper* create() { return engine::create<SRJumper>(); }
    bool init();
    void update(float dt) override;

    /// The throw's curve from the current rope, in the layer's space: a parabola under
    /// gravity 1500 from the hero's position, one point every 50 units towards the throw.
    std::vector<engine::Vec2> getPointArray();
    void jump();
    /// The next rope is caught: hang from it again.
    void jumpend();
    /// A miss: the hero freezes and the round ends.
    void jumpover();
    bool getJumping() const { return jumping_; }

private:
    void hang();
    bool leftTheArea() const;
    bool caughtNextRope() const;
    void catchNextRope();

    bool jumping_ = false;
};
