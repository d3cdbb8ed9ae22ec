// Timers and per-frame updates. Keyed or member-function one-shots and intervals on a
// node, each firing as often as it is due; the order of scheduling is the order of firing.
// A node that is not running keeps its timers waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

constexpr unsigned kRepeatForever = ~0u;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    /// Fires `callback` after `delay`, then every `interval`, `repeat` more times (kRepeatForever
    /// for ever). Does nothing if that key is already pending on that owner.
    void schedule(Node* owner, std::string key, Callback callback, float interval, unsigned repeat,
                  float delay);
    void scheduleOnce(Node* owner, std::string key, Callback callback, float delay) {
        schedule(owner, std::move(key), std::move(callback), 0, 0, delay);
    }
    void unschedule(Node* owner, const std::string& key);
    void unscheduleAll(Node* owner);
    bool isScheduled(const Node* owner, const std::string& key) const;

    /// The node's update(dt) each frame; at most one per node.
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(Node* owner);

    /// One frame: updates first, then timers.
    void tick(float dt, uint64_t frame);
    void setFrame(uint64_t frame) { frame_ = frame; }

private:
    struct Timer {
        Node* owner;
        std::string key;
        Callback callback;
        float interval, delay, elapsed = 0;
        unsigned repeat, fired = 0;
        uint64_t born;
        bool update = false, dead = false;
    };
    void run(Timer& timer, float dt);
    bool fire(Timer& timer, float dt);
    bool waits(const Timer& timer) const;
    Timer* find(const Node* owner, const std::string& key, bool update) const;
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;
    uint64_t frame_ = 0;
};

}  // namespace engine
