// The cave's physics probe: a ray cast from a point at an angle, which as yet finds nothing.
#pragma once

#include "engine/scene/Node.h"

class DV5PhysicsChecker : public engine::Node {
public:
    static DV5PhysicsChecker* create() { return engine::create<DV5PhysicsChecker>(); }
    bool init() {
        word_ = 0;
        return true;
    }

    /// From `origin` at `angle` radians.
    void rayCast(engine::Vec2 origin, float angle);

private:
    long word_ = 0;
};
