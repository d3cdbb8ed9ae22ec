// The scene-graph node: placement (position from the parent's content's bottom-left corner,
// anchor, size, scale, clockwise rotation), look (visible, opacity, colour), order
// (local z, global z, arrival), the running state with enter/exit hooks, and the node's
// actions, timers and physics body. Position, opacity and colour change only through their
// virtual setters, whoever changes them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class PhysicsBody;

class Node : public Object {
public:
    static Node* create();
    bool init() { return true; }
    ~Node() override;

    // Placement.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    Vec2 position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    virtual void setAnchor(Vec2 anchor);
    Vec2 anchor() const { return anchor_; }
    Vec2 anchorInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return size_; }
    virtual void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);  // clockwise
    float rotation() const { return rotation_; }

    // Look.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t opacity() const { return opacity_; }
    virtual void setColor(Color3B colour) { colour_ = colour; }
    Color3B color() const { return colour_; }

    // Identity and order.
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void setLocalZ(int z);
    int localZ() const { return localZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }
    float globalZ() const { return globalZ_; }

    // Tree.
    void addChild(Node* child) { addChild(child, child->localZ_, child->tag_); }
    void addChild(Node* child, int localZ) { addChild(child, localZ, child->tag_); }
    virtual void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, const std::string& name);
    /// Removes a child; `cleanup` drops the actions and timers of its subtree.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// Children in order of local z, then arrival.
    const std::vector<Node*>& children() const;
    Node* parent() const { return parent_; }
    Scene* scene() const;
    void reorderChild(Node* child, int localZ);

    // Running.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    bool isRunning() const { return running_; }
    /// Drops the actions and timers of this subtree.
    virtual void cleanup();

    // Transforms.
    Affine localTransform() const;
    Affine worldTransform() const;  // to the scene (design units)
    Affine parentToWorld() const;
    Vec2 convertToWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 convertToLocal(Vec2 world) const { return worldTransform().inverted().apply(world); }
    Vec2 worldPosition() const;  // the anchor point in the world
    Rect boundingBox() const;    // in the parent's space
    Rect worldBoundingBox() const;

    // Actions.
    Action* run(Action* action);
    Action* run(Action* action, int tag);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int runningActionCount() const;

    // Timers. A key already pending on this node changes nothing.
    void schedule(const std::string& key, Scheduler::Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Member-function timers: keyed by the function.
    template <class T>
    void schedule(void (T::*method)(float), float interval, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        schedule(methodKey(method), bindMethod(method), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(methodKey(method), bindMethod(method), delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(methodKey(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(methodKey(method));
    }
    /// The per-frame update(dt); one per node at most.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float) {}

    // Physics.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* physicsBody() const { return body_; }

    // Drawing.
    /// Emits this node's own triangles (not its children's).
    virtual void draw(Renderer&, const Affine&) {}
    /// Visits the subtree in draw order; overridden by nodes that wrap their children.
    virtual void visit(Renderer& renderer, const Affine& parentWorld);
    /// The colour with opacity, premultiplied, for vertices.
    uint32_t vertexColour() const;

    Node();

protected:
    void sortChildren() const;

private:
    Affine computeLocalTransform() const;
    template <class T>
    static std::string methodKey(void (T::*method)(float)) {
        std::string key(sizeof method, '\0');
        std::copy_n(reinterpret_cast<const char*>(&method), sizeof method, key.begin());
        return "@method:" + key;
    }
    template <class T>
    Scheduler::Callback bindMethod(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }

    Vec2 position_, anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true, running_ = false;
    uint8_t opacity_ = 255;
    Color3B colour_;
    int tag_ = -1, localZ_ = 0;
    float globalZ_ = 0;
    mutable Affine local_;
    mutable bool localDirty_ = true;
    std::string name_;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;
    uint64_t arrival_ = 0;
    PhysicsBody* body_ = nullptr;
    friend class PhysicsBody;
};

}  // namespace engine
