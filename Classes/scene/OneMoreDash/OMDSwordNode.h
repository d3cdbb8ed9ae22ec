// A row of blades, points up, hidden below the bottom of the screen, that can rise by their
// length to kill a player above them.
#pragma once

#include "engine/scene/Node.h"

class OMDSwordNode : public engine::Node {
public:
    static constexpr int kSwordTag = 3;
    static constexpr float kAttackDistance = 750;
    static constexpr float kAttackTime = 3;

    static OMDSwordNode* create() { return engine::create<OMDSwordNode>(); }
    bool init();

    float getAttackDistance() const { return kAttackDistance; }
    /// Stops the row and puts it back at the screen's origin.
    void refreshPosition();
    void startAttack();
    void stopAttack();
};
