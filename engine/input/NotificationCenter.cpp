/*
 * Keeps a flat list of observers and calls those whose name matches a posted one, in the order
 * they were added. Removal both marks and erases an observer, so that a post() already under way
 * on its own copy of the list notices.
 */
#include "engine/input/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    // Never deleted, so it can still be used while other static objects are being destroyed.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::add(const void* owner, const std::string& name, Callback callback) {
    // Duplicates are not filtered: the same owner and name added twice is called twice, and one
    // remove() drops both.
    observers_.push_back(std::make_shared<Observer>(Observer{owner, name, std::move(callback)}));
}

void NotificationCenter::remove(const void* owner, const std::string& name) {
    for (auto& o : observers_) {
        if (o->owner == owner && o->name == name) {
            o->dead = true;
        }
    }
    std::erase_if(observers_, [](auto& o) { return o->dead; });
}

void NotificationCenter::removeAll(const void* owner) {
    for (auto& o : observers_) {
        if (o->owner == owner) {
            o->dead = true;
        }
    }
    std::erase_if(observers_, [](auto& o) { return o->dead; });
}

void NotificationCenter::post(const std::string& name, Object* payload) {
    auto snapshot = observers_;  // those added now hear the next one
    for (auto& o : snapshot) {
        // The snapshot still holds observers removed during this post; the shared dead flag keeps
        // them from being called.
        if (!o->dead && o->name == name) {
            Callback callback = o->callback;
            callback(payload);
        }
    }
}

int NotificationCenter::count(const std::string& name) const {
    return int(std::count_if(observers_.begin(), observers_.end(),
                             [&](auto& o) { return !o->dead && o->name == name; }));
}

int NotificationCenter::count() const {
    return int(std::count_if(observers_.begin(), observers_.end(), [](auto& o) { return !o->dead; }));
}

}  // namespace engine
