// Endless ground: copies of a ground picture side by side, wrapped while the parent scrolls.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

enum class GroundType : int {
    Grass = 0,  // "gl_ground01.png"
    Box = 1,    // "bo_box.png"
};

class GLGround : public GLNode {
public:
    /// Twice the copies that cover the window, started.
    static GLGround* create(float height, GroundType type);
    /// Just the copies that cover the window, not started.
    static GLGround* createStaticGround(float height, GroundType type);
    bool init(float height, GroundType type, bool endless);

    /// The picture of a ground type, empty for none.
    static const char* pictureName(GroundType type);
};
