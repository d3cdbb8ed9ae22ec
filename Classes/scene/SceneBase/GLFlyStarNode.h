// Shooting stars: one from the top or right edge every second, and three from inside the
// screen just after it is built, each flying down to the left and leaving.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class GLFlyStarNode : public GLNode {
public:
    static GLFlyStarNode* create() { return engine::create<GLFlyStarNode>(); }
    bool init();

    /// One shooting star: from inside the upper-right three quarters of the screen, or
    /// from the top or right edge of that range.
    void shootFlyStar(bool inside);
};
