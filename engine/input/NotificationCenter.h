// Named notifications with an object payload. Observers may add and remove observers,
// themselves included, from inside a notification.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class NotificationCenter {
public:
    using Callback = std::function<void(Object*)>;
    static NotificationCenter& instance();

    /// `owner` identifies the observer for removal.
    void add(const void* owner, const std::string& name, Callback callback);
    void remove(const void* owner, const std::string& name);
    void removeAll(const void* owner);
    void post(const std::string& name, Object* payload = nullptr);
    int count(const std::string& name) const;
    /// Every observer of every name.
    int count() const;

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool dead = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
