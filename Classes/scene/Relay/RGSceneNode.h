// The Relay world: ground, runner, preview and obstacles. It follows the runner so that the
// runner is always drawn at x 180.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class RGSceneNode : public GLNode {
public:
    static RGSceneNode* create() { return engine::create<RGSceneNode>(); }
    /// Shifts the world by what the runner has moved past its screen place.
    void adjustScenePosition(engine::Node* runner);
};
