// One Relay brick: a deadly box stretched to the size it is given. Its body is the whole
// picture, so the picture fills its frame to the edges.
#pragma once

#include <string>

#include "Classes/scene/SceneBase/GLNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

class RGBrickSprite : public GLSPrite {
public:
    static RGBrickSprite* create(engine::Size size) { return create(size, "re_brick01.png"); }
    static RGBrickSprite* create(engine::Size size, const std::string& picture) {
        return engine::create<RGBrickSprite>(size, picture);
    }
    using GLSPrite::init;
    virtual bool init(engine::Size size, const std::string& picture);
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    /// The two shades alternate up a column.
    static const char* pictureFor(int index) { return index % 2 ? "re_brick02.png" : "re_brick01.png"; }

private:
    int index_ = 0;
};

/// A column of `count` bricks of one size on a batch of their atlas, its origin at the
/// column's bottom left.
class RGBrickHeap : public GLNode {
public:
    static RGBrickHeap* create(engine::Size size, int count) {
        return engine::create<RGBrickHeap>(size, count);
    }
    using GLNode::init;
    virtual bool init(engine::Size size, int count);
    engine::Size getSize() const { return {size_.width, size_.height * float(count_)}; }

private:
    engine::Size size_;
    int count_ = 0;
};
