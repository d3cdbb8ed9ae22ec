#include "engine/scene/Scene.h"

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

Scene::~Scene() = default;

bool Scene::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

bool Scene::initWithPhysics() {
    world_ = std::make_unique<PhysicsWorld>(this);
    return init();
}

}  // namespace engine
