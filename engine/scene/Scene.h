// The root of a screen: window-sized, optionally with a physics world of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init();
    bool initWithPhysics();
    ~Scene() override;

    PhysicsWorld* physicsWorld() const { return world_.get(); }
    /// Unique to this scene for the whole run: a later scene never has it, even at the same address.
    uint64_t serial() const { return serial_; }

private:
    static uint64_t nextSerial();

    std::unique_ptr<PhysicsWorld> world_;
    uint64_t serial_ = nextSerial();
};

}  // namespace engine
