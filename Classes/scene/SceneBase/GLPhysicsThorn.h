// The invisible kill zones of a flying game: one along the top edge of the window and one
// just above the floor, both deadly on contact.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLPhysicsThorn : public GLNode {
public:
    static GLPhysicsThorn* create(float floorY) { return engine::create<GLPhysicsThorn>(floorY); }
    bool init(float floorY);

    static constexpr float kZoneHeight = 100;
};
