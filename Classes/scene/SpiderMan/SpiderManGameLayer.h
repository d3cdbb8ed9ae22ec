// The SpiderMan cave: an endless vertical cave of two smooth rock walls, with nothing yet to
// play. A touch aims from a fixed point near the bottom towards the finger; the pause dialog's
// home button leaves.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class MD5CurveWallGroup;
class DV5PhysicsChecker;

class SpiderManGameLayer : public GameLayerBase {
public:
    static SpiderManGameLayer* instance;
    static constexpr float kAnchorHeight = 100;

    static SpiderManGameLayer* create() { return engine::create<SpiderManGameLayer>(); }
    using GameLayerBase::init;
    bool init();

    /// Nothing starts: there is no round.
    void startGame() override;
    bool eventTouchBegan(engine::Touch& touch) override;

    /// The direction from the anchor (W / 2, 100) to a point, in radians.
    static float aimAngle(engine::Vec2 to);

    void initCurveWallGroup();
    void initPhysicsChecker();
    MD5CurveWallGroup* getCurveWallGroup() const { return walls_; }
    DV5PhysicsChecker* getPhysicsChecker() const { return checker_; }

private:
    MD5CurveWallGroup* walls_ = nullptr;    // in the scroll parent
    DV5PhysicsChecker* checker_ = nullptr;  // a child
};
