// The hero of CrossRoad, seen from above while it drives down the screen in a small open
// car (CR2RoleCar, which carries the body). It crashes into a blinking wreck, and could be
// protected for a second while it fades in.
#pragma once

#include "Classes/scene/SceneBase/GLRoleSprite.h"

/// The hero's car: drawn over the hero's lower half; its box is what the crossing cars hit.
class CR2RoleCar : public GLSPrite {
public:
    static constexpr int kRoleCarTag = 1;
    static constexpr float kBodyFactor = 0.65f;

    static CR2RoleCar* create() { return engine::create<CR2RoleCar>(); }
    bool init();
};

class CR2RoleSprite : public GLRoleSprite {
public:
    static constexpr float kHeight = 100;
    static constexpr float kTopOffset = 750;  // above the middle of the screen
    static constexpr float kGlobalZ = 10, kCarGlobalZ = 11;
    static constexpr float kCarDrop = 30;  // below the hero's unscaled bottom edge
    static constexpr float kCarScale = 1.25f;
    static constexpr int kBlinks = 5;

    static CR2RoleSprite* create() { return engine::create<CR2RoleSprite>(); }
    bool init();

    void setOpacity(uint8_t opacity) override;
    virtual bool getProtected() const { return protected_; }
    virtual int getRank() const { return rank_; }
    void addRank() { ++rank_; }
    void minusRank() { --rank_; }
    CR2RoleCar* getRoleCar() const { return roleCar_; }

    /// Marks the hero dead and shows it crashed.
    void crashCar();
    /// Moves the hero into `group`, keeping its place on screen, and blinks it.
    void shark(engine::Node* group);
    /// Protected while it fades in from nothing over a second.
    void fadeIn();

    // The hero sits still in its car; the roads do the moving.
    void runFast() {}
    void runSlow() {}
    void runStand() {}
    void adjustSize() {}

private:
    CR2RoleCar* roleCar_ = nullptr;
    bool protected_ = false;
    int rank_ = 1;
};
