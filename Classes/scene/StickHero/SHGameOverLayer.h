// A game-over screen of the stick game's own, exactly the common one; no screen opens it.
#pragma once

#include "Classes/scene/GameOverLayer.h"

class SHGameOverLayer : public GameOverLayer {
public:
    static SHGameOverLayer* create() { return engine::create<SHGameOverLayer>(); }
    bool init() { return GameOverLayer::init(); }
};
