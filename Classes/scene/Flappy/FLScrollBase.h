// The flying game's world: everything in it drifts left at the game's steady speed.
#pragma once

#include "engine/scene/Node.h"

class FLScrollBase : public engine::Node {
public:
    static FLScrollBase* create() { return engine::create<FLScrollBase>(); }

    /// 600 units to the left every second, for ever.
    void startScroll();
    void stopScroll() { stopAllActions(); }

    static constexpr float kSpeed = 600;
};
