// The endless row of platforms: four platforms on an inner node that scrolls left, each
// placed again beyond the last one once it is a screen's width past the left edge.
#pragma once

#include "engine/scene/Node.h"

class NIStick;

class NIStickGroup : public engine::Node {
public:
    static constexpr int kStickCount = 4;
    static constexpr float kScrollSpeed = 650;
    static constexpr float kGap = 324;  // twice a jump's rise distance
    static constexpr float kFirstX = -100;
    static constexpr float kHeightShare = 0.35f;  // of the window's height
    static constexpr float kStep = 70;
    static constexpr float kUnit = 540;  // width per enemy

    static NIStickGroup* create() { return engine::create<NIStickGroup>(); }
    using Node::init;
    bool init();

    virtual NIStick* getTiedStick() const { return tiedStick_; }
    virtual void setTiedStick(NIStick* stick) { tiedStick_ = stick; }

    void resetStickStatus(NIStick* stick);
    void startRun();
    void stopRun();
    void update(float dt) override;
    /// The platform under x = 200, or none.
    NIStick* getCurStick() const;
    void refreshAllStickStatusForContinue();
    engine::Node* getInner() const { return inner_; }

private:
    engine::Node* inner_ = nullptr;  // a child; holds the platforms
    NIStick* lastStick_ = nullptr;
    NIStick* tiedStick_ = nullptr;
};
