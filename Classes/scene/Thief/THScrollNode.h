// The Thief's scrolling world: everything but the hero moves left with it.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class THScrollNode : public GLNode {
public:
    static THScrollNode* create() { return engine::create<THScrollNode>(); }
    using GLNode::init;

    /// Moves left at the world's speed for ever.
    void startRun();
};
