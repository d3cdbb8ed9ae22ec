// The base of every engine object: a counted reference, an autorelease pool that is
// drained at the end of each frame, the counted holder Ref<T> and the two-phase create<T>.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++references_; }
    /// Drops one reference; the last one deletes the object.
    void release();
    /// Hands one reference to the pool, which drops it at the end of the frame.
    Object* autorelease();
    int referenceCount() const { return references_; }
    /// How many engine objects exist now, for finding objects that are never let go.
    static int liveCount();

protected:
    Object();

private:
    int references_ = 1;
};

/// The objects whose reference is dropped at the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Object* object) { objects_.push_back(object); }
    /// Releases everything added so far, including what is added while draining.
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Object*> objects_;
};

/// A counted holder: keeps its object alive. Letting go is deferred to the end of the
/// frame, so a callback may drop the last holder of the node that is running it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) { hold(); }
    Ref(const Ref& other) : object_(other.object_) { hold(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.get()) {
        hold();
    }
    ~Ref() { drop(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset(T* object = nullptr) { *this = Ref(object); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    void hold() {
        if (object_) {
            object_->retain();
        }
    }
    void drop() {
        if (object_) {
            object_->autorelease();
        }
        object_ = nullptr;
    }
    T* object_ = nullptr;
};

/// Two-phase construction: new, init(args...), autorelease. Null when init fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
