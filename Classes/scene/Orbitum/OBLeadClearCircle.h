// The clearing wave of the Orbitum hero: a ring that grows from the hero and removes every
// thorn it reaches while it lasts.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class OBLeadClearCircle : public GLSPrite {
public:
    static constexpr float kGrowTime = 0.25f;
    static constexpr float kLargestScale = 15;

    static OBLeadClearCircle* create() { return engine::create<OBLeadClearCircle>(); }
    bool init();

    /// Grows and fades in, then goes.
    void spread();
    void update(float dt) override;
};
