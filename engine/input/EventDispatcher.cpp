/*
 * Delivers touches, back key presses and acceleration to listeners that hang on scene nodes. Each
 * delivery asks frontToBack() for the live listeners in tree order and tests each again just
 * before calling it, because an earlier callback may have removed it. A touch gets an Active entry
 * in begin(), which remembers who claimed it; follow() sends later phases to those claimants and
 * drops the entry at the end. Removal only marks an entry dead, and the input methods sweep dead
 * entries once their callbacks are done.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

// The listener comes back without callbacks, for the caller to fill in. It is shared with the
// owned entry, so later changes to it take effect directly.
std::shared_ptr<TouchListener> EventDispatcher::addTouchListener(Node* node, bool swallow) {
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = swallow;
    owned_.push_back(std::make_unique<Owned>(Owned{node, listener, {}, {}, {}}));
    return listener;
}

std::shared_ptr<MultiTouchListener> EventDispatcher::addMultiTouchListener(Node* node) {
    auto listener = std::make_shared<MultiTouchListener>();
    owned_.push_back(std::make_unique<Owned>(Owned{node, {}, listener, {}, {}}));
    return listener;
}

void EventDispatcher::addKeyListener(Node* node, std::function<void()> onBack) {
    owned_.push_back(std::make_unique<Owned>(Owned{node, {}, {}, std::move(onBack), {}}));
}

void EventDispatcher::addAccelerationListener(Node* node, std::function<void(const Acceleration&)> callback) {
    owned_.push_back(std::make_unique<Owned>(Owned{node, {}, {}, {}, std::move(callback)}));
}

void EventDispatcher::remove(const std::shared_ptr<TouchListener>& listener) {
    for (auto& o : owned_) {
        if (o->single == listener) {
            // Marked, not erased: a delivery in progress may hold raw pointers to these entries.
            o->dead = true;
        }
    }
}

void EventDispatcher::remove(const std::shared_ptr<MultiTouchListener>& listener) {
    for (auto& o : owned_) {
        if (o->multi == listener) {
            o->dead = true;
        }
    }
}

void EventDispatcher::removeAll(Node* node) {
    for (auto& o : owned_) {
        if (o->node == node) {
            o->dead = true;
            // The node may be destroyed after this, while the dead entry stays until the next
            // sweep, so its pointer is dropped.
            o->node = nullptr;
        }
    }
}

int EventDispatcher::listenerCount() const {
    return int(std::count_if(owned_.begin(), owned_.end(), [](auto& o) { return !o->dead; }));
}

// A listener hears input only while its node is running and belongs to the running scene; with no
// running scene nothing is live.
bool EventDispatcher::live(const Owned& o) const {
    Scene* running = Director::instance().runningScene();
    return !o.dead && o.node && o.node->isRunning() && running && o.node->scene() == running;
}

namespace {
/// Nodes from the front of the tree to the back.
void frontOrder(Node* node, std::unordered_map<Node*, int>& order) {
    const auto& kids = node->children();
    size_t i = kids.size();
    // Relies on children being sorted by local z. With children at z -1, 0 and 2 the order becomes
    // 2, 0, the node itself, then -1.
    for (; i > 0 && kids[i - 1]->localZ() >= 0; --i) {
        frontOrder(kids[i - 1], order);
    }
    order.emplace(node, int(order.size()));
    for (; i > 0; --i) {
        frontOrder(kids[i - 1], order);
    }
}
}  // namespace

std::vector<EventDispatcher::Owned*> EventDispatcher::frontToBack() {
    std::unordered_map<Node*, int> order;
    if (Scene* scene = Director::instance().runningScene()) {
        frontOrder(scene, order);
    }
    std::vector<Owned*> result;
    for (auto& o : owned_) {
        // A node that the walk from the scene did not reach has no place in the order and is left
        // out.
        if (live(*o) && order.count(o->node)) {
            result.push_back(o.get());
        }
    }
    // Stable, so listeners on the same node keep the order in which they were added.
    std::stable_sort(result.begin(), result.end(),
                     [&](Owned* a, Owned* b) { return order[a->node] < order[b->node]; });
    return result;
}

void EventDispatcher::touch(TouchPhase phase, int id, Vec2 location) {
    auto found = std::find_if(active_.begin(), active_.end(), [id](auto& a) { return a->touch.id == id; });
    if (!enabled_) {
        // While disabled, an ending touch still loses its entry; otherwise its id would count as
        // down and block a later Began.
        bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
        if (ends && found != active_.end()) {
            active_.erase(found);
        }
        return;
    }
    if (phase == TouchPhase::Began) {
        // A repeated Began for a known id is ignored, and so is a second finger when multi-touch
        // is off. The refused finger gets no entry, so its moves and end find nothing and are
        // dropped too.
        if (found != active_.end() || (!multiTouch_ && !active_.empty())) {
            return;
        }
        begin(id, location);
    } else if (found != active_.end()) {
        Active& active = **found;
        active.touch.previous = active.touch.location;
        active.touch.location = location;
        follow(phase, active);
    }
    std::erase_if(owned_, [](auto& o) { return o->dead; });
}

void EventDispatcher::begin(int id, Vec2 location) {
    active_.push_back(std::make_unique<Active>());
    Active& active = *active_.back();
    // Location, previous and start all begin at the same point, so delta() is zero until the first
    // move.
    active.touch = Touch{id, location, location, location};
    for (Owned* o : frontToBack()) {
        if (!o->single || !o->single->enabled || !o->single->onBegan || !live(*o)) {
            continue;
        }
        auto listener = o->single;
        if (!listener->onBegan(active.touch)) {
            continue;
        }
        // The claim shares ownership, so the listener object outlives its removal while the touch
        // is down.
        active.claimed.push_back(listener);
        if (listener->swallow) {
            active.swallowed = true;
            // Leaves before the all-at-once listeners are offered the touch; the swallowed flag
            // keeps them out of its later phases as well.
            return;
        }
    }
    std::vector<Touch*> touches{&active.touch};
    // The order is built afresh, since the onBegan callbacks above may have added or removed
    // listeners.
    for (Owned* o : frontToBack()) {
        if (o->multi && o->multi->enabled && o->multi->onBegan && live(*o)) {
            o->multi->onBegan(touches);
        }
    }
}

void EventDispatcher::follow(TouchPhase phase, Active& active) {
    bool ends = phase != TouchPhase::Moved;
    // A claimant that was removed, or whose node stopped running, is skipped though the claim
    // keeps it alive.
    auto registered = [this](const std::shared_ptr<TouchListener>& l) {
        return std::any_of(owned_.begin(), owned_.end(), [&](auto& o) { return o->single == l && live(*o); });
    };
    // Callbacks get a copy, so what they change in it is not stored for the next event.
    Touch touch = active.touch;
    for (auto& listener : active.claimed) {
        if (!registered(listener)) {
            continue;
        }
        auto& callback = ends ? listener->onEnded : listener->onMoved;
        if (callback) {
            callback(touch);
        }
    }
    if (!active.swallowed) {
        std::vector<Touch*> touches{&touch};
        for (Owned* o : frontToBack()) {
            if (!o->multi || !o->multi->enabled || !live(*o)) {
                continue;
            }
            auto& callback = ends ? o->multi->onEnded : o->multi->onMoved;
            if (callback) {
                callback(touches);
            }
        }
    }
    if (ends) {
        // Done after the callbacks, so touchesDown() still counts this touch while they run. The
        // reference active is invalid from here on.
        std::erase_if(active_, [&](auto& a) { return a.get() == &active; });
    }
}

void EventDispatcher::cutOffTouches() {
    if (!enabled_) {
        active_.clear();
        return;
    }
    // Ends only because follow() erases the entry it is given for an ending phase.
    while (!active_.empty()) {
        Active& active = *active_.front();
        follow(TouchPhase::Ended, active);
    }
    std::erase_if(owned_, [](auto& o) { return o->dead; });
}

void EventDispatcher::backKey() {
    if (!enabled_) {
        return;
    }
    auto listeners = frontToBack();
    // The key is not consumed: each live listener hears it, front to back.
    for (Owned* o : listeners) {
        if (o->back && live(*o)) {
            o->back();
        }
    }
    std::erase_if(owned_, [](auto& o) { return o->dead; });
}

void EventDispatcher::acceleration(const Acceleration& value) {
    if (!enabled_) {
        return;
    }
    for (Owned* o : frontToBack()) {
        if (o->accel && live(*o)) {
            o->accel(value);
        }
    }
    std::erase_if(owned_, [](auto& o) { return o->dead; });
}

}  // namespace engine
