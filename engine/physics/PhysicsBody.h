// A body for overlap tests: shapes centred on its node's content, following the node's world
// place, rotation and scale at every step. Masks belong to the body and cover its shapes.
// Nothing is pushed or pulled: dynamic, gravity and materials are stored settings.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

struct cpBody;
struct cpShape;

namespace engine {

class Node;

class PhysicsBody : public Object {
public:
    // Solid shapes: offsets are from the body's centre, in the node's unscaled units.
    static PhysicsBody* createCircle(float radius, Vec2 offset = {});
    static PhysicsBody* createBox(Size size, Vec2 offset = {});
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points, Vec2 offset = {});
    // Hollow shapes, which may be concave.
    static PhysicsBody* createEdgeBox(Size size, Vec2 offset = {});
    static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points, Vec2 offset = {});
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points);
    bool init() { return true; }
    ~PhysicsBody() override;

    void addCircle(float radius, Vec2 offset = {});
    void addPolygon(const std::vector<Vec2>& points, Vec2 offset = {});
    void addSegment(Vec2 a, Vec2 b);

    void setCategoryBitmask(uint32_t mask) { category_ = mask; }
    void setContactTestBitmask(uint32_t mask) { contactTest_ = mask; }
    void setCollisionBitmask(uint32_t mask) { collision_ = mask; }
    uint32_t categoryBitmask() const { return category_; }
    uint32_t contactTestBitmask() const { return contactTest_; }
    uint32_t collisionBitmask() const { return collision_; }

    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    bool isDynamic() const { return dynamic_; }
    void setGravityEnable(bool on) { gravity_ = on; }
    bool isGravityEnabled() const { return gravity_; }
    // Materials, kept for the games to read: nothing here bounces or slides.
    void setRestitution(float restitution) { restitution_ = restitution; }
    float restitution() const { return restitution_; }
    void setFriction(float friction) { friction_ = friction; }
    float friction() const { return friction_; }
    void setDensity(float density) { density_ = density; }
    float density() const { return density_; }
    void setRotationEnable(bool on) { rotationEnabled_ = on; }
    bool isRotationEnabled() const { return rotationEnabled_; }

    /// Disabling ends its contacts; enabling while overlapping begins one.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    Node* node() const { return node_; }
    uint64_t serial() const { return serial_; }

    /// Places the shapes at the node's world transform; false when it has none.
    void place();
    const std::vector<cpShape*>& shapes() const { return shapes_; }
    /// The shapes' outlines in world space, for debug drawing.
    std::vector<std::vector<Vec2>> outlines() const;

    PhysicsBody();

private:
    struct Shape {
        enum Kind { Circle, Polygon, Segment } kind;
        std::vector<Vec2> points;  // from the centre; for a circle: centre offset
        float radius = 0;
    };
    void addShape(Shape shape);
    friend class Node;

    cpBody* body_ = nullptr;
    std::vector<Shape> geometry_;
    std::vector<cpShape*> shapes_;
    Node* node_ = nullptr;
    uint32_t category_ = ~0u, contactTest_ = 0, collision_ = ~0u;
    bool dynamic_ = true, gravity_ = true, enabled_ = true, rotationEnabled_ = true;
    float restitution_ = 0, friction_ = 0, density_ = 0;
    int tag_ = 0;
    uint64_t serial_;
};

}  // namespace engine
