#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> live{0};  // objects may be made off the main thread, by the loaders
}  // namespace

Object::Object() {
    live.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    live.fetch_sub(1, std::memory_order_relaxed);
}

int Object::liveCount() {
    return live.load(std::memory_order_relaxed);
}

void Object::release() {
    if (--references_ == 0) {
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool* pool = new AutoreleasePool;  // outlives every static holder
    return *pool;
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Object*> batch;
        batch.swap(objects_);
        for (Object* object : batch) {
            object->release();
        }
    }
}

}  // namespace engine
