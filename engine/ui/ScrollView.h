// A window onto a larger container: the finger drags it, it coasts when let go and bounces
// back inside its bounds. Drawing is clipped to the view. It claims touches that begin in
// its view without swallowing them, so the layer behind it gets them too.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/ClippingNode.h"

namespace engine {

struct Touch;
class TouchListener;

class ScrollView : public ClippingNode {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init(Size viewSize, Node* container);

    Node* container() const { return container_; }
    void setContainerSize(Size size);
    void setDirection(Direction direction) { direction_ = direction; }
    void setBounceable(bool bounce) { bounce_ = bounce; }
    /// The container's position relative to the view's bottom left.
    Vec2 contentOffset() const;
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 minOffset() const;
    bool isDragging() const { return dragging_; }
    /// Called whenever the offset changes.
    std::function<void(ScrollView*)> onScroll;

private:
    bool began(Touch& touch);
    void moved(Touch& touch);
    void ended(Touch& touch);
    void glide(float dt);
    Vec2 limit(Vec2 offset) const;
    Vec2 along(Vec2 v) const;
    void place(Vec2 offset);

    Node* container_ = nullptr;
    std::shared_ptr<TouchListener> listener_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = true, dragging_ = false;
    Vec2 velocity_, target_;
    bool animating_ = false;
    int fingers_ = 0;
};

}  // namespace engine
