// The world of the CatGame game that holds the hero and the tubes; it scrolls down by one
// tube spacing after each pass.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class CGSceneParent : public GLNode {
public:
    static CGSceneParent* create() { return engine::create<CGSceneParent>(); }
    using GLNode::init;
    bool init();

    virtual bool getScrolling() const { return scrolling_; }
    /// Scrolls one spacing in 0.2 s, then the group drops its lowest tube.
    void scrollDown();

private:
    bool scrolling_ = false;
};
