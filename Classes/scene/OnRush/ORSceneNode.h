// The OnRush world container: ground, obstacles and runner move with it, and it follows the
// runner so that the runner stays at screen x 150.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class ORSceneNode : public GLNode {
public:
    static constexpr float kRunnerScreenX = 150;

    static ORSceneNode* create() { return engine::create<ORSceneNode>(); }

    /// The camera step.
    void update(float dt) override;
};
