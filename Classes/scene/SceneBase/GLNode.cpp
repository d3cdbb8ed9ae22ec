/*
 * Sizes a node from its scale factors through glbody, and gives it a tag and a physics body. The
 * shape helpers differ only in the body they build and meet in tie(), which passes it on to
 * setBodyInfo().
 */
#include "Classes/scene/SceneBase/GLNode.h"

#include "Classes/scene/SceneBase/GLBodyHelper.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"

using engine::Size;
using engine::Vec2;

Size GLNode::getFactSize(bool worldScale) const {
    return glbody::factSize(this, scaleFactorX, scaleFactorY, worldScale);
}

// Half the size is taken off the world position to get the corner: 40 x 20 round (100, 50) starts
// at (80, 40).
engine::Rect GLNode::getWorldBoundBox(bool worldScale) const {
    engine::check(parent() != nullptr, "getWorldBoundBox");
    Size size = getFactSize(worldScale);
    Vec2 centre = getWorldPosition();
    return {centre - Vec2{size.width / 2, size.height / 2}, size};
}

void GLNode::setBodyInfo(engine::PhysicsBody* body, GLBitmask bitmask) {
    glbody::attach(this, body, bitmask, true);
}

void GLNode::tie(GLBitmask bitmask, int tag, engine::PhysicsBody* body) {
    setTag(tag);
    setBodyInfo(body, bitmask);
}

void GLNode::tiePhysicsCircle(GLBitmask bitmask, int tag, float radius) {
    tie(bitmask, tag, engine::PhysicsBody::createCircle(radius));
}

void GLNode::tiePhysicsBox(GLBitmask bitmask, int tag, Size size) {
    tie(bitmask, tag, engine::PhysicsBody::createBox(size));
}

void GLNode::tiePhysicsPolygon(GLBitmask bitmask, int tag, const Vec2* points, int count, bool solid) {
    std::vector<Vec2> outline(points, points + count);
    tie(bitmask, tag, glbody::polygonBody(outline, solid));
}

// Calling each child's own setter lets a GLNode child pass the value on to its children in turn.
void GLNode::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (engine::Node* child : children()) {
        child->setOpacity(opacity);
    }
}
