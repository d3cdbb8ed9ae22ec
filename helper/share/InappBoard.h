// The promoted-app icon of the game-over screen: the icon in a long frame, opening the app's
// store page when tapped. Empty while the host has said nothing about a promoted app.
#pragma once

#include "engine/scene/Node.h"

class InappBoard : public engine::Node {
public:
    static InappBoard* create() { return engine::create<InappBoard>(); }
    bool init();

    /// Forever: grows by 2 % in 0.7 s and back in 0.7 s.
    void runScaleAction();
    /// Forever: waits 1 s, then shakes three times.
    void runShakeAction();
};
