// The second base of the physics sprites that react when something meets them.
#pragma once

namespace engine {
class Node;
}

class GLPhysics {
public:
    virtual ~GLPhysics() = default;
    /// `other` is the node that met this one.
    virtual void collisionActivate(engine::Node* other) { (void)other; }
};
