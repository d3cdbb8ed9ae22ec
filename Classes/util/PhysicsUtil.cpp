/*
 * Gives a node a new physics body in place of its old one. The public tie methods choose a shape,
 * solid or edge only, and pass it to tie, which sets tags and density and leaves masks and surface
 * values to setBodyInfo. A different material therefore has to be set after tying, through
 * setPhysicsMaterial, and tying again undoes it.
 */
#include "Classes/util/PhysicsUtil.h"

#include "Classes/util/Util.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

using engine::PhysicsBody;
using engine::Vec2;

PhysicsUtil* PhysicsUtil::getInstance() {
    static auto* instance = new PhysicsUtil();  // lives for the whole run
    return instance;
}

void PhysicsUtil::setBodyInfo(engine::Node* node, PhysicsBody* body, GLBitmask bitmask) const {
    removePhysicsBody(node);
    body->setRestitution(1);
    body->setFriction(0);
    body->setCategoryBitmask(bitmask.category);
    body->setCollisionBitmask(bitmask.collision);
    body->setContactTestBitmask(bitmask.contactTest);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    node->setPhysicsBody(body);
}

void PhysicsUtil::removePhysicsBody(engine::Node* node) const {
    if (node->physicsBody()) {
        node->setPhysicsBody(nullptr);
    }
}

void PhysicsUtil::tie(engine::Node* node, GLBitmask bitmask, int tag, PhysicsBody* body) const {
    // Of these defaults only the density of 0.1 lasts, since setBodyInfo at the end sets
    // restitution 1 and friction 0.
    PhysicsMaterial material;
    body->setDensity(material.density);
    body->setRestitution(material.restitution);
    body->setFriction(material.friction);
    // Node and body carry the same tag; WalkAndRunGameLayer tells hero and ball apart by the
    // node's.
    node->setTag(tag);
    body->setTag(tag);
    setBodyInfo(node, body, bitmask);
}

void PhysicsUtil::tiePhysicsCircle(engine::Node* node, GLBitmask bitmask, int tag, float radius,
                                   bool dynamic) const {
    // The circle is created only once the check has passed, so a refused call leaves the node's
    // present body in place.
    if (engine::check(dynamic, "only dynamic circles")) {
        tie(node, bitmask, tag, PhysicsBody::createCircle(radius));
    }
}

void PhysicsUtil::tiePhysicsBox(engine::Node* node, GLBitmask bitmask, int tag, engine::Size size,
                                bool dynamic) const {
    tie(node, bitmask, tag, dynamic ? PhysicsBody::createBox(size) : PhysicsBody::createEdgeBox(size));
}

void PhysicsUtil::tiePhysicsPolygon(engine::Node* node, GLBitmask bitmask, int tag, const Vec2* points,
                                    int count, bool dynamic) const {
    // The outline is a copy made from the caller's array, which must hold at least count points.
    std::vector<Vec2> outline(points, points + count);
    tie(node, bitmask, tag,
        dynamic ? PhysicsBody::createPolygon(outline) : PhysicsBody::createEdgePolygon(outline));
}

void PhysicsUtil::tiePhysicsPolygon(engine::Node* node, GLBitmask bitmask, int tag, const std::string& points,
                                    bool dynamic) const {
    std::vector<int> numbers;
    Util::getInstance()->cutStringToVector(points, numbers, ",");
    std::vector<Vec2> outline;
    // Comparing i + 1 with the size copes with an empty list, where size() - 1 would wrap round,
    // and leaves out an unpaired number: "0,0,10,0,10" gives (0,0) and (10,0).
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        outline.push_back({float(numbers[i]), float(numbers[i + 1])});
    }
    tiePhysicsPolygon(node, bitmask, tag, outline.data(), int(outline.size()), dynamic);
}

// Takes no dynamic flag, as a chain is made of edges only.
void PhysicsUtil::tiePhysicsShapeEdgeChain(engine::Node* node, GLBitmask bitmask, int tag,
                                           const std::vector<Vec2>& points) const {
    tie(node, bitmask, tag, PhysicsBody::createEdgeChain(points));
}

void PhysicsUtil::setPhysicsMaterial(engine::Node* node, const PhysicsMaterial& material) const {
    PhysicsBody* body = node->physicsBody();
    if (!engine::check(body != nullptr, "no body for a material")) {
        return;
    }
    body->setRestitution(material.restitution);
    body->setFriction(material.friction);
    body->setDensity(material.density);
}
