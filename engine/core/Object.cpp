#include "engine/core/Object.h"

namespace engine {

void Object::release() {
    if (--references_ == 0) delete this;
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
        for (Object* object : batch) object->release();
    }
}

}  // namespace engine
