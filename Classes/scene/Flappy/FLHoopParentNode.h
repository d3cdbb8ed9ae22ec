// One group of hoops in the flying game's world; its hoops are its children and its length
// runs from the first hoop's left edge to the last one's right edge.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class FLHoopParentNode : public GLNode {
public:
    static FLHoopParentNode* create() { return engine::create<FLHoopParentNode>(); }
    bool init() { return true; }

    virtual float getLength() const { return length_; }
    virtual void setLength(float length) { length_ = length; }

private:
    float length_ = 0;
};
