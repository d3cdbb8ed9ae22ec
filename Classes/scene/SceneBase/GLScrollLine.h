// An endless line of gentle hills in one colour, three window-wide pieces long, that wraps
// while its parent moves it.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/ScrollPieceNode.h"
#include "engine/core/Geometry.h"

class ScrollImage;

/// One window-wide stretch of the hills.
class GLScrollLineNode : public ScrollPieceNode {
public:
    static GLScrollLineNode* create(engine::Color4B colour) {
        return engine::create<GLScrollLineNode>(colour);
    }
    bool init(engine::Color4B colour);
};

class GLScrollLine : public GLNode {
public:
    static GLScrollLine* create(engine::Color4B colour) { return engine::create<GLScrollLine>(colour); }
    bool init(engine::Color4B colour);
    ScrollImage* getStrip() const { return strip_; }

private:
    ScrollImage* strip_ = nullptr;  // a child
};
