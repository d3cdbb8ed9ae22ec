// Ties bodies with fixed settings to nodes: masks from a bitmask, no gravity, no rotation, and
// a material that bounces fully and does not slide.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class PhysicsBody;
}  // namespace engine

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

class PhysicsUtil {
public:
    static PhysicsUtil* getInstance();

    /// Replaces the node's body with this one, restitution 1 and friction 0.
    void setBodyInfo(engine::Node* node, engine::PhysicsBody* body, GLBitmask bitmask) const;
    void removePhysicsBody(engine::Node* node) const;
    /// Only dynamic circles exist: a static one logs an assertion line and ties nothing.
    void tiePhysicsCircle(engine::Node* node, GLBitmask bitmask, int tag, float radius, bool dynamic) const;
    /// A solid box, or a hollow one when not dynamic.
    void tiePhysicsBox(engine::Node* node, GLBitmask bitmask, int tag, engine::Size size, bool dynamic) const;
    void tiePhysicsPolygon(engine::Node* node, GLBitmask bitmask, int tag, const engine::Vec2* points,
                           int count, bool dynamic) const;
    /// The points as "x1,y1,x2,y2,..."; an odd last number is dropped.
    void tiePhysicsPolygon(engine::Node* node, GLBitmask bitmask, int tag, const std::string& points,
                           bool dynamic) const;
    void tiePhysicsShapeEdgeChain(engine::Node* node, GLBitmask bitmask, int tag,
                                  const std::vector<engine::Vec2>& points) const;
    /// A node without a body logs an assertion line and is left alone.
    void setPhysicsMaterial(engine::Node* node, const PhysicsMaterial& material) const;

private:
    PhysicsUtil() = default;
    void tie(engine::Node* node, GLBitmask bitmask, int tag, engine::PhysicsBody* body) const;
};
