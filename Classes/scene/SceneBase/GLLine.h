// An endless horizontal line of overlapping dashes.
#pragma once

#include "engine/scene/Node.h"

class GLLine : public engine::Node {
public:
    static GLLine* create(float width, float y, bool start) {
        return engine::create<GLLine>(width, y, start);
    }
    bool init(float width, float y, bool start);
};
