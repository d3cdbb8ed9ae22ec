// A recyclable piece of scenery: an endless strip asks it to lay itself out anew each time
// it wraps the piece round to the far end.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class ScrollPieceNode : public GLNode {
public:
    static ScrollPieceNode* create() { return engine::create<ScrollPieceNode>(); }
    virtual void resetStatus() {}
};
