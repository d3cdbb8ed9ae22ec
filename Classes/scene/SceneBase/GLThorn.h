// A strip of thorns along the top of the screen, with an optional body over its length.
#pragma once

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLNode.h"

class GLThorn : public GLNode {
public:
    static GLThorn* create(float height) { return engine::create<GLThorn>(height); }
    bool init(float height);

    /// Adds to `parent` a plain node with a box body over the strip, tagged `tag`.
    void addPhysicBody(engine::Node* parent, GLBitmask bitmask, int tag);
    float getThornHeight() const { return height_; }

private:
    float height_ = 0;
};
