/*
 * Shapes are built here from point lists in the body's own coordinates, and attach then gives the
 * body its material and masks and hands it to the node. The solid flag chooses between filled
 * polygons and bare edges.
 */
#include "Classes/scene/SceneBase/GLBodyHelper.h"

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Node.h"

using engine::Size;
using engine::Vec2;

namespace glbody {

Size factSize(const engine::Node* node, float factorX, float factorY, bool worldScale) {
    Size content = node->contentSize();
    float sx = node->scaleX(), sy = node->scaleY();
    if (worldScale) {
        // One uniform scale replaces both axis scales: content 100 wide at a world scale of 0.5
        // with factorX 0.8 gives 40.
        sx = sy = GLViewUtil::getInstance()->getNodeFactScale(node);
    }
    return {content.width * sx * factorX, content.height * sy * factorY};
}

void attach(engine::Node* node, engine::PhysicsBody* body, GLBitmask bitmask, bool dynamic) {
    node->setPhysicsBody(nullptr);
    // The material of a framework body; bodies only report contacts, so it moves nothing.
    body->setRestitution(1);
    body->setFriction(0);
    body->setDensity(1);
    body->setCategoryBitmask(bitmask.category);
    body->setCollisionBitmask(bitmask.collision);
    body->setContactTestBitmask(bitmask.contactTest);
    body->setGravityEnable(false);
    body->setDynamic(dynamic);
    node->setPhysicsBody(body);
}

std::vector<Vec2> boxPoints(Size size) {
    float w = size.width / 2, h = size.height / 2;
    // The corners run around the outline, because the hollow shapes join neighbouring points; a
    // diagonal order would cross the edges.
    return {{-w, -h}, {-w, h}, {w, h}, {w, -h}};
}

engine::PhysicsBody* polygonBody(const std::vector<Vec2>& points, bool solid) {
    return solid ? engine::PhysicsBody::createPolygon(points)
                 : engine::PhysicsBody::createEdgePolygon(points);
}

void addPolygon(engine::PhysicsBody* body, const std::vector<Vec2>& points, bool solid) {
    if (solid) {
        body->addPolygon(points);
        return;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first: four points give the edges 0-1, 1-2, 2-3
        // and 3-0.
        body->addSegment(points[i], points[(i + 1) % points.size()]);
    }
}

}  // namespace glbody
