// The parent that carries the Ladder's staircase and heroes down the screen, nudging its
// speed so that the leader stays near its starting height.
#pragma once

#include "Classes/scene/SceneBase/GLScrollNode.h"

class LAScrollNode : public GLScrollNode {
public:
    static LAScrollNode* create() { return engine::create<LAScrollNode>(); }

    static constexpr float kScrollSpeed = 501.6f;  // units per second: one row per jump
    static constexpr float kSlack = 50;

    /// Units per second.
    virtual float getScrollSpeed() const { return kScrollSpeed; }
    void startScroll();
    void adjustScrollSpeed() override;
};
