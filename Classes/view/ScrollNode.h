// An item of the snapping carousel: activated by a tap while centred, told when it becomes
// the centred one.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class ScrollNode : public GLNode {
public:
    virtual void activate() {}
    virtual void selected() {}
};
