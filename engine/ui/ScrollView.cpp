/*
 * Moves a container under a fixed view by changing its position, the offset, which rests between
 * minOffset() and 0 on each axis. A drag runs through began, moved and ended; ended then schedules
 * glide, which works frame by frame until the content rests inside the bounds. An animated
 * setContentOffset uses the same glide, with animating_ choosing between heading for target_ and
 * coasting on velocity_. After init the moves go through place, which reports them to onScroll.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {
constexpr float kFriction = 0.92f;  // speed kept per frame while coasting
constexpr float kSpring = 0.25f;    // share of the overshoot undone per frame
constexpr float kOverdrag = 0.5f;   // a drag past the bounds moves half as far
constexpr float kRestSpeed = 1;     // units per frame under which coasting stops
constexpr const char* kGlideKey = "ScrollView::glide";
}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return engine::create<ScrollView>(viewSize, container);
}

bool ScrollView::init(Size viewSize, Node* container) {
    ClippingNode::init(LayerColor::create({255, 255, 255, 255}, viewSize.width, viewSize.height));
    setContentSize(viewSize);
    // A null container is replaced by an empty layer, as the other methods use container_
    // unchecked. Its anchor at the corner makes its position the offset that the bounds are
    // reckoned in.
    container_ = container ? container : Layer::create();
    container_->setAnchor({0, 0});
    container_->setPosition(0, 0);
    addChild(container_);
    listener_ = Director::instance().events().addTouchListener(this, false);
    listener_->onBegan = [this](Touch& t) { return began(t); };
    listener_->onMoved = [this](Touch& t) { moved(t); };
    listener_->onEnded = [this](Touch& t) { ended(t); };
    return true;
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
    // The old offset may lie outside the new bounds. With a view 300 high, shrinking the container
    // from 1000 to 500 moves the lower bound from -700 to -200, and an offset of -700 becomes
    // -200.
    place(limit(contentOffset()));
}

Vec2 ScrollView::contentOffset() const {
    return container_->position();
}

Vec2 ScrollView::minOffset() const {
    Size view = contentSize(), inner = container_->contentSize();
    // The scaled size counts: a view of 300 and a container of 400 at scale 1.5 give -300. A
    // container smaller than the view gives 0, which pins it and keeps the lower bound of
    // std::clamp from passing the upper.
    return {std::min(0.0f, view.width - inner.width * container_->scaleX()),
            std::min(0.0f, view.height - inner.height * container_->scaleY())};
}

Vec2 ScrollView::limit(Vec2 offset) const {
    Vec2 low = minOffset();
    return {std::clamp(offset.x, low.x, 0.0f), std::clamp(offset.y, low.y, 0.0f)};
}

Vec2 ScrollView::along(Vec2 v) const {
    if (direction_ == Direction::Horizontal) {
        return {v.x, 0};
    }
    if (direction_ == Direction::Vertical) {
        return {0, v.y};
    }
    return v;
}

void ScrollView::place(Vec2 offset) {
    if (offset == container_->position()) {
        return;
    }
    container_->setPosition(offset);
    if (onScroll) {
        onScroll(this);
    }
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    velocity_ = {};
    if (!animated) {
        return place(limit(offset));
    }
    // Limited beforehand, so the animation ends inside the bounds.
    target_ = limit(offset);
    animating_ = true;
    schedule(
        kGlideKey, [this](float dt) { glide(dt); }, 0);
}

bool ScrollView::began(Touch& touch) {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    Vec2 local = convertToLocal(touch.location);
    Size s = contentSize();
    if (local.x < 0 || local.y < 0 || local.x > s.width || local.y > s.height || fingers_ > 0) {
        return false;
    }
    ++fingers_;
    dragging_ = true;
    // A new touch catches moving content: animation, speed and the scheduled glide all stop.
    animating_ = false;
    velocity_ = {};
    unschedule(kGlideKey);
    return true;
}

void ScrollView::moved(Touch& touch) {
    // Both points go through the inverse transform, so the step is in the view's own units: in a
    // view drawn at double size, 20 on screen moves the content by 10.
    Affine toLocal = worldTransform().inverted();
    Vec2 delta = along(toLocal.apply(touch.location) - toLocal.apply(touch.previous));
    Vec2 next = contentOffset() + delta;
    Vec2 inside = limit(next);
    if (!bounce_) {
        next = inside;
    } else {
        // The whole overshoot is halved at each move, not just the new step. From offset 0, a step
        // of 20 lands at 10, and another 20 makes 30 and lands at 15.
        next = inside + (next - inside) * kOverdrag;
    }
    velocity_ = delta;
    place(next);
}

void ScrollView::ended(Touch&) {
    fingers_ = std::max(0, fingers_ - 1);
    dragging_ = false;
    // Scheduled even when the finger was still, because content dragged past its bounds has to be
    // pulled back.
    schedule(
        kGlideKey, [this](float dt) { glide(dt); }, 0);
}

// The time step is ignored; speed and spring are per frame.
void ScrollView::glide(float) {
    Vec2 offset = contentOffset();
    if (animating_) {
        Vec2 next = offset + (target_ - offset) * kSpring;
        // Each frame covers a quarter of what remains, 100 to 75 to 56.25, which would creep on
        // for long; the last half unit is jumped.
        if (next.distance(target_) < 0.5f) {
            next = target_, animating_ = false;
        }
        place(next);
        if (!animating_) {
            unschedule(kGlideKey);
        }
        return;
    }
    velocity_ *= kFriction;
    Vec2 next = offset + velocity_;
    Vec2 inside = limit(next);
    if (next != inside) {
        // Past a bound the speed is dropped and the spring alone works: an overshoot of 40 becomes
        // 30, then 22.5.
        velocity_ = {};
        next = bounce_ ? next + (inside - next) * kSpring : inside;
        if (next.distance(inside) < 0.5f) {
            next = inside;
        }
    }
    place(next);
    // Low speed alone is not enough to stop, since it is zero during the pull back. Well inside
    // the bounds, a speed of 10 falls below 1 after 28 frames.
    if (velocity_.length() < kRestSpeed && next == inside) {
        unschedule(kGlideKey);
    }
}

}  // namespace engine
