// One box of a lane: a crate standing on the ground line, of a random size, with the
// world x it had in the previous frame so that the lane can tell when it is passed.
#pragma once

#include "engine/scene/Node.h"

class GLSPrite;

class OJStickNode : public engine::Node {
public:
    static OJStickNode* create(bool first) { return engine::create<OJStickNode>(first); }
    using Node::init;
    bool init(bool first);

    virtual float getPreWorldPosx() const { return preWorldPosx_; }
    virtual void setPreWorldPosx(float x) { preWorldPosx_ = x; }

    ~OJStickNode() override = default;
    /// Draws a new size and rebuilds the picture and its body.
    virtual void refresh();
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    /// The world origin and the stored size.
    virtual engine::Rect getBoxRect() const;
    /// Whether the runner has passed this placement of the box already.
    bool isCounted() const { return counted_; }
    void setCounted(bool counted) { counted_ = counted; }

    static constexpr int kMinWidth = 80, kWidthRange = 40;
    static constexpr int kMinHeight = 100, kHeightRange = 40;

protected:
    GLSPrite* sprite_ = nullptr;  // a child of the box
    float width_ = 0, height_ = 0;
    float preWorldPosx_ = 0;
    bool counted_ = false;
};
