// The Orbitum energy bar: it drains step by step, and the hero dies when it is empty.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

namespace engine {
class ProgressTimer;
}

class OBEnergyProgress : public GLNode {
public:
    static constexpr float kMaximum = 100;
    static constexpr float kStart = 50;
    static constexpr float kLossPerStep = 1.0f / 12;
    static constexpr float kBelowTop = 250;
    static constexpr float kScale = 1.5f;

    static OBEnergyProgress* create() { return engine::create<OBEnergyProgress>(); }
    bool init();

    void startMinusEnergy();
    void stopMinusEnergy();
    void minusEnergy(float dt);
    void addEnergy(float amount);
    void updateEnergyUI();
    float getEnergy() const { return energy_; }

private:
    engine::ProgressTimer* bar_ = nullptr;  // a child
    float energy_ = kStart;
};
