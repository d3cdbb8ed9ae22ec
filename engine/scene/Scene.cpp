/*
 * Builds the root node at the director's visible size, with a physics world made first when asked
 * for, and numbers scenes from one process-wide atomic counter starting at 1.
 */
#include "engine/scene/Scene.h"

#include <atomic>

#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}
Scene* Scene::createWithPhysics() {
    auto* scene = new Scene;
    if (!scene->initWithPhysics()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// Defined here because destroying the unique_ptr needs the complete PhysicsWorld, which the header
// only declares.
Scene::~Scene() = default;

uint64_t Scene::nextSerial() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

bool Scene::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

bool Scene::initWithPhysics() {
    world_ = std::make_unique<PhysicsWorld>(this);
    return init();
}

}  // namespace engine
