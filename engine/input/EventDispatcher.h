// Touches, the back key and the accelerometer, routed to listeners. A touch is offered from
// the front of the tree to the back (global z changes drawing only); a claiming one-by-one
// listener gets its moves and end, a swallowing claim ends the offer, and all-at-once
// listeners get the touches that nobody swallowed. Listeners of a node that is not running
// wait. A listener may add or remove listeners from inside.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;  // design units, from the bottom left
    Vec2 previous;
    Vec2 start;
    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchListener {
public:
    // One by one: return true from onBegan to claim the touch.
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved, onEnded, onCancelled;
    bool swallow = false;
    bool enabled = true;
};

class MultiTouchListener {
public:
    // All at once: the touches of one event that nobody swallowed.
    std::function<void(const std::vector<Touch*>&)> onBegan, onMoved, onEnded, onCancelled;
    bool enabled = true;
};

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class EventDispatcher {
public:
    /// Listeners belong to a node: offered by its place in the tree, waiting while it is not running.
    std::shared_ptr<TouchListener> addTouchListener(Node* node, bool swallow = false);
    std::shared_ptr<MultiTouchListener> addMultiTouchListener(Node* node);
    void addKeyListener(Node* node, std::function<void()> onBack);
    void addAccelerationListener(Node* node, std::function<void(const Acceleration&)> callback);
    void remove(const std::shared_ptr<TouchListener>& listener);
    void remove(const std::shared_ptr<MultiTouchListener>& listener);
    void removeAll(Node* node);

    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool isMultiTouch() const { return multiTouch_; }
    /// Off, no input reaches any listener; a touch that ends meanwhile is forgotten unheard.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Input from the platform (design units).
    void touch(TouchPhase phase, int id, Vec2 location);
    /// Ends every touch that is down like a release (focus lost, background).
    void cutOffTouches();
    void backKey();
    void acceleration(const Acceleration& value);
    int touchesDown() const { return int(active_.size()); }
    /// Listeners of every kind not yet removed, waiting ones included.
    int listenerCount() const;

private:
    struct Owned {
        Node* node;
        std::shared_ptr<TouchListener> single;
        std::shared_ptr<MultiTouchListener> multi;
        std::function<void()> back;
        std::function<void(const Acceleration&)> accel;
        bool dead = false;
    };
    struct Active {
        Touch touch;
        std::vector<std::shared_ptr<TouchListener>> claimed;
        bool swallowed = false;
    };
    std::vector<Owned*> frontToBack();
    void begin(int id, Vec2 location);
    void follow(TouchPhase phase, Active& active);
    bool live(const Owned& owned) const;

    std::vector<std::unique_ptr<Owned>> owned_;
    std::vector<std::unique_ptr<Active>> active_;
    bool multiTouch_ = false;
    bool enabled_ = true;
};

}  // namespace engine
