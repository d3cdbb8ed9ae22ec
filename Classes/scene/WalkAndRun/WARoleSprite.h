// The hero of the WalkAndRun game: it walks right at 300 units a second, runs at 1500 while
// the screen is held, and changes pace at a steady 800 units a second squared; its legs
// follow the pace.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class ORVarSpeedTool;

class WARoleSprite : public GLRoleSprite {
public:
    static constexpr int kHeroTag = ::kHeroTag;
    static constexpr float kScreenX = 200;
    static constexpr float kHeight = 120;
    static constexpr float kWalkSpeed = 300, kRunSpeed = 1500;
    static constexpr float kPaceChange = 800;  // units per second squared

    static WARoleSprite* create() { return engine::create<WARoleSprite>(); }
    bool init();

    /// The legs' animation under a speed that the pace changes.
    void initAnimSpeedAction();
    /// To walking pace, or to running pace.
    void changeStatus(bool walk);
    void removeVarSpeedTool();
    /// Touching a ball: the hero falls and the round ends.
    void ohnoIWillDie();

    float getVelocity() const { return velocity_; }
    ORVarSpeedTool* getSpeedTool() const { return speedTool_; }

private:
    float velocity_ = 0;                   // signed, units per second along x
    ORVarSpeedTool* speedTool_ = nullptr;  // a child
};
