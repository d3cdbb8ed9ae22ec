#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr float kEpsilon = 1e-4f;  // a duration counts as reached within this
}

Scheduler::Timer* Scheduler::find(const Node* owner, const std::string& key, bool update) const {
    for (const auto& timer : timers_) {
        if (!timer->dead && timer->owner == owner && timer->update == update && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::schedule(Node* owner, std::string key, Callback callback, float interval, unsigned repeat,
                         float delay) {
    if (find(owner, key, false)) {
        return;  // pending: unschedule first to restart
    }
    auto timer = std::make_shared<Timer>(
        Timer{owner, std::move(key), std::move(callback), interval, delay, 0, repeat, 0, frame_});
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    if (Timer* timer = find(owner, key, false)) {
        timer->dead = true;
    }
}

void Scheduler::unscheduleAll(Node* owner) {
    for (auto& timer : timers_) {
        if (timer->owner == owner) {
            timer->dead = true;
        }
    }
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    return find(owner, key, false) != nullptr;
}

void Scheduler::scheduleUpdate(Node* owner) {
    if (find(owner, {}, true)) {
        return;
    }
    auto timer = std::make_shared<Timer>(Timer{owner, {}, {}, 0, 0, 0, kRepeatForever, 0, frame_});
    timer->update = true;
    timers_.push_back(std::move(timer));
}

void Scheduler::unscheduleUpdate(Node* owner) {
    if (Timer* timer = find(owner, {}, true)) {
        timer->dead = true;
    }
}

bool Scheduler::waits(const Timer& timer) const {
    return timer.dead || timer.born >= frame_ || (timer.owner && !timer.owner->isRunning());
}

void Scheduler::tick(float dt, uint64_t frame) {
    frame_ = frame;
    // Updates first, then timers; each list as it stood when the frame began.
    auto snapshot = timers_;
    for (auto& timer : snapshot) {
        if (timer->update && !waits(*timer)) {
            timer->owner->update(dt);
        }
    }
    for (auto& timer : snapshot) {
        if (!timer->update && !waits(*timer)) {
            run(*timer, dt);
        }
    }
    compact();
}

void Scheduler::run(Timer& timer, float dt) {
    timer.elapsed += dt;
    while (!timer.dead) {
        // The first firing waits for the delay, or for one interval when there is none.
        float due = timer.fired == 0 && timer.delay > 0 ? timer.delay : timer.interval;
        if (timer.elapsed + kEpsilon < due) {
            return;
        }
        timer.elapsed = std::max(0.0f, timer.elapsed - due);
        if (!fire(timer, due > 0 ? due : dt) || due <= 0) {
            return;  // an interval of 0: once a frame
        }
    }
}

bool Scheduler::fire(Timer& timer, float dt) {
    ++timer.fired;
    // The last firing is no longer pending while it runs: its key may be scheduled anew.
    bool last = timer.repeat != kRepeatForever && timer.fired > timer.repeat;
    if (last) {
        timer.dead = true;
    }
    Callback callback = timer.callback;  // the timer may be dropped from inside
    callback(dt);
    return !timer.dead;
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const auto& timer) { return timer->dead; });
}

}  // namespace engine
