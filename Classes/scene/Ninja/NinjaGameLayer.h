// The colour game: platforms scroll left under the hero, who stays at x = 200, and enemies of
// five strengths stand on them. A touch jumps, up to three times in one airtime. Running into
// a weaker enemy knocks it away and scores; a stronger one kills, and so does letting a weaker
// one pass underneath, a gap, a platform's side or the top of the screen.
#pragma once

#include "Classes/scene/SceneBase/GameLayerBase.h"

class NIRole;
class NIStickGroup;

class NinjaGameLayer : public GameLayerBase {
public:
    static constexpr float kTopSpeed = 1.4f;
    static constexpr float kSpeedRamp = 300;
    static constexpr float kLegendScale = 0.5f;
    static constexpr float kContinueShare = 1.0f / 3;  // how far into its platform a revived hero stands

    static NinjaGameLayer* instance;

    static NinjaGameLayer* create() { return engine::create<NinjaGameLayer>(); }
    ~NinjaGameLayer() override;
    using GameLayerBase::init;
    bool init();

    virtual NIStickGroup* getStickGroup() const { return stickGroup_; }
    virtual NIRole* getRole() const { return role_; }
    bool getStarted() const { return started_; }

    /// The platforms stand still.
    void stopsticks();
    void pauseGame() override;
    void continueGame() override;
    /// Every touch jumps, unless the hero is dead; none is claimed.
    bool eventTouchBegan(engine::Touch& touch) override;
    /// A new hero on the tied platform.
    void stoprunners();

private:
    void startRun();
    void addRole();

    NIStickGroup* stickGroup_ = nullptr;  // a child
    NIRole* role_ = nullptr;              // a child
    bool started_ = false;
};
