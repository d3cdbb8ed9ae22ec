/*
 * Keeps the scene tree: who owns whom, in what order nodes are drawn, where they stand and which
 * of them are running. A parent holds one reference to each child, taken in addChild and given to
 * the autorelease pool in removeChild. Setters and tree changes only mark the local transform or
 * the child order as stale; both are rebuilt when next asked for. Enter, exit and cleanup walk
 * down the subtree, as does visit, which multiplies transforms on its way. Actions, timers and
 * events live in the Director's managers, with the node's pointer as their key.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// One counter serves all nodes, so arrival numbers never tie between siblings and keep their
// meaning when a child changes parents.
uint64_t nextArrival = 0;
}

Node* Node::create() {
    return engine::create<Node>();
}

Node::Node() = default;

Node::~Node() {
    // The managers know this node by its address, so their entries must go before the address
    // does.
    Director::instance().actions().removeAll(this);
    Director::instance().scheduler().unscheduleAll(this);
    Director::instance().events().removeAll(this);
    setPhysicsBody(nullptr);
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so its link to the parent is
        // cleared before the release.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    localDirty_ = true;
}
void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    localDirty_ = true;
}
void Node::setContentSize(Size size) {
    size_ = size;
    localDirty_ = true;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
    localDirty_ = true;
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    localDirty_ = true;
}

void Node::setLocalZ(int z) {
    if (parent_) {
        // The parent must hear of the change, since it keeps the flag that says its children are
        // sorted.
        return parent_->reorderChild(this, z);
    }
    localZ_ = z;
}

void Node::reorderChild(Node* child, int localZ) {
    child->localZ_ = localZ;
    // A new arrival number puts the child after siblings of the same z, even when its z has not
    // changed.
    child->arrival_ = ++nextArrival;
    childrenSorted_ = false;
}

// Tree ----------------------------------------------------------------------------------

void Node::addChild(Node* child, int localZ, int tag) {
    // A null child, the node itself or a child that still has a parent is refused, and nothing
    // changes. To move a node, remove it from its old parent first.
    if (!check(child != nullptr && child->parent_ == nullptr && child != this,
               "addChild: a child has one parent")) {
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    children_.push_back(child);
    childrenSorted_ = false;
    // Entering comes last, so the child's onEnter already sees its parent, z and tag. Under a
    // parent that is not running, the child enters later, with the parent.
    if (running_) {
        child->onEnter();
    }
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, localZ);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) {
        return;
    }
    if (child->running_) {
        child->onExit();
    }
    // With cleanup off, the child keeps its actions and timers and can be added again with them.
    if (cleanupChild) {
        child->cleanup();
    }
    // onExit may have moved it already.
    found = std::find(children_.begin(), children_.end(), child);
    // The hooks above may have changed children_, which makes the first iterator useless, hence
    // the second search.
    if (found == children_.end()) {
        return;
    }
    children_.erase(found);
    child->parent_ = nullptr;
    child->autorelease();  // hand the parent's hold to the pool: nothing is freed mid-frame
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) {
        parent_->removeChild(this, cleanupSelf);
    }
}

void Node::removeAllChildren(bool cleanupChildren) {
    while (!children_.empty()) {
        removeChild(children_.back(), cleanupChildren);
    }
}

void Node::sortChildren() const {
    if (childrenSorted_) {
        return;
    }
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

const std::vector<Node*>& Node::children() const {
    sortChildren();
    return children_;
}

Scene* Node::scene() const {
    const Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    // The root counts only if it is a Scene; in a detached subtree the result is null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// Running -------------------------------------------------------------------------------

void Node::onEnter() {
    if (running_) {
        return;
    }
    running_ = true;
    // Hooks may add or remove children, so the loop runs over a copy that holds references. One
    // that an earlier hook moved away fails the parent test; one added meanwhile is entered by
    // addChild, as running_ is already set.
    std::vector<Ref<Node>> kids(children().begin(), children().end());
    for (Node* child : kids) {
        if (child->parent_ == this) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    if (!running_) {
        return;
    }
    running_ = false;
    std::vector<Ref<Node>> kids(children().begin(), children().end());
    for (Node* child : kids) {
        if (child->parent_ == this) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    // Copied as in onEnter, but from the unsorted list, since the order does not matter here.
    std::vector<Ref<Node>> kids(children_.begin(), children_.end());
    for (Node* child : kids) {
        child->cleanup();
    }
}

// Transforms ----------------------------------------------------------------------------

// Kept until a placement setter changes it: drawing asks for it every frame.
Affine Node::localTransform() const {
    if (!localDirty_) {
        return local_;
    }
    local_ = computeLocalTransform();
    localDirty_ = false;
    return local_;
}

Affine Node::computeLocalTransform() const {
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    float c = 1, s = 0;
    if (rotation_ != 0) {
        c = std::cos(rotation_ * kRadians), s = std::sin(rotation_ * kRadians);
    }
    Vec2 a = anchorInPoints();
    // Clockwise rotation in a y-up frame, after scale, after moving the anchor to the origin.
    Affine t{c * scaleX_, -s * scaleX_, s * scaleY_, c * scaleY_, position_.x, position_.y};
    // Shifts the content so that its anchor lands on position_. For a size of 100 by 50, anchor
    // (0.5, 0.5), position (200, 100) and no scale or rotation, the translation becomes (150, 75).
    t.tx -= t.a * a.x + t.c * a.y;
    t.ty -= t.b * a.x + t.d * a.y;
    return t;
}

Affine Node::parentToWorld() const {
    return parent_ ? parent_->worldTransform() : Affine{};
}
Affine Node::worldTransform() const {
    return parentToWorld() * localTransform();
}
Vec2 Node::worldPosition() const {
    // position_ is already in the parent's space, so the node's own scale and rotation play no
    // part.
    return parentToWorld().apply(position_);
}

namespace {
// All four corners are needed: under rotation or a negative scale any of them can be the
// outermost.
Rect bounds(const Affine& t, Size size) {
    Vec2 p[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({size.width, size.height}),
                 t.apply({0, size.height})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (Vec2 q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

Rect Node::boundingBox() const {
    return bounds(localTransform(), size_);
}
Rect Node::worldBoundingBox() const {
    return bounds(worldTransform(), size_);
}

// Actions and timers --------------------------------------------------------------------

Action* Node::run(Action* action) {
    if (!check(action != nullptr, "run: no action")) {
        return nullptr;
    }
    Director::instance().actions().add(action, this);
    return action;
}

Action* Node::run(Action* action, int tag) {
    if (action) {
        action->setTag(tag);
    }
    return run(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance().actions().removeByTag(this, tag, false);
}
void Node::stopAllActionsByTag(int tag) {
    Director::instance().actions().removeByTag(this, tag, true);
}
void Node::stopAllActions() {
    Director::instance().actions().removeAll(this);
}
Action* Node::actionByTag(int tag) const {
    return Director::instance().actions().find(this, tag);
}
int Node::runningActionCount() const {
    return Director::instance().actions().count(this);
}

void Node::schedule(const std::string& key, Scheduler::Callback callback, float interval, unsigned repeat,
                    float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}
void Node::scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay) {
    Director::instance().scheduler().scheduleOnce(this, key, std::move(callback), delay);
}
void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}
void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}
void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this);
}
void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

// Drawing -------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    // Hides the whole subtree, not just this node.
    if (!visible_) {
        return;
    }
    Affine world = parentWorld * localTransform();
    const auto& kids = children();
    size_t i = 0;
    // Children are sorted by z, so those below zero form the front of the list and go before the
    // node itself. With z of -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) {
        kids[i]->visit(renderer, world);
    }
    renderer.submit(this, world);
    for (; i < kids.size(); ++i) {
        kids[i]->visit(renderer, world);
    }
}

uint32_t Node::vertexColour() const {
    return packColour(colour_, opacity_);
}

}  // namespace engine

namespace engine {

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == body_) {
        return;
    }
    if (body_) {
        // The old body forgets this node before the hold on it goes to the pool.
        body_->node_ = nullptr;
        body_->autorelease();
    }
    body_ = body;
    if (body_) {
        // Our own hold is taken before the previous owner's is dropped, so the body cannot be
        // freed while it changes nodes.
        body_->retain();
        if (body_->node_) {
            body_->node_->body_ = nullptr, body_->release();
        }
        body_->node_ = this;
    }
}

}  // namespace engine
