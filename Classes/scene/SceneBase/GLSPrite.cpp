/*
 * Measures a sprite in world space and gives it physics bodies. The circle, box and polygon
 * helpers share one choice: without `addShape` they go through `tie`, which sets the tag and
 * attaches a new body, and with it they extend the body already there. The first shape of a sprite
 * is therefore tied without `addShape`. The text form of the polygon turns its numbers into points
 * and hands them to the point form.
 */
#include "Classes/scene/SceneBase/GLSPrite.h"

#include "Classes/scene/SceneBase/GLBodyHelper.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/util/Util.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"

using engine::Size;
using engine::Vec2;

Size GLSPrite::getFactSize(bool worldScale) const {
    return glbody::factSize(this, scaleFactorX, scaleFactorY, worldScale);
}

Size GLSPrite::getPhysicsSizeWithScaleFactor() const {
    return {contentSize().width * scaleFactorX, contentSize().height * scaleFactorY};
}

Vec2 GLSPrite::boxOrigin(bool farX, bool farY) const {
    engine::check(parent() != nullptr, "getWorldBoundBox");
    Size size = getFactSize(false);
    Vec2 position = getWorldPosition();
    // With the flag clear, a position of 100, an anchor of 0.25 and a length of 40 start the box
    // at 90.
    auto along = [](float at, float anchor, float length, bool far) {
        return far ? at + (1 - 2 * anchor) * length : at - anchor * length;
    };
    return {along(position.x, anchor().x, size.width, farX),
            along(position.y, anchor().y, size.height, farY)};
}

engine::Rect GLSPrite::getWorldBoundBox(bool) const {
    return {boxOrigin(false, false), getFactSize(false)};
}

engine::Rect GLSPrite::getWorldBoundBox(bool flipX, bool flipY) const {
    return {boxOrigin(flipX, flipY), getFactSize(false)};
}

Vec2 GLSPrite::getCenterWorldPosition() const {
    Size size = contentSize();
    // Worked out in the parent's space from the content size, so the sprite's own scale and
    // rotation play no part. With an anchor of {0.5, 0} and a height of 80 the centre is 40 above
    // the position.
    Vec2 centre = position() + Vec2{(0.5f - anchor().x) * size.width, (0.5f - anchor().y) * size.height};
    return parentToWorld().apply(centre);
}

float GLSPrite::getFactScale() const {
    return GLViewUtil::getInstance()->getNodeFactScale(this);
}

void GLSPrite::setBodyInfo(engine::PhysicsBody* body, GLBitmask bitmask) {
    glbody::attach(this, body, bitmask, false);
}

void GLSPrite::tie(GLBitmask bitmask, int tag, engine::PhysicsBody* body) {
    setTag(tag);
    setBodyInfo(body, bitmask);
}

void GLSPrite::tiePhysicsCircle(GLBitmask bitmask, int tag, float radius, bool addShape) {
    // When a shape is to be added but there is no body, the check fails and nothing happens.
    if (!addShape) {
        tie(bitmask, tag, engine::PhysicsBody::createCircle(radius));
    } else if (engine::check(physicsBody() != nullptr, "tiePhysicsCircle")) {
        physicsBody()->addCircle(radius);
    }
}

void GLSPrite::tiePhysicsBox(GLBitmask bitmask, int tag, Size size, bool addShape) {
    if (!addShape) {
        tie(bitmask, tag, engine::PhysicsBody::createBox(size));
    } else if (engine::check(physicsBody() != nullptr, "tiePhysicsBox")) {
        physicsBody()->addPolygon(glbody::boxPoints(size));
    }
}

void GLSPrite::tiePhysicsPolygon(GLBitmask bitmask, int tag, const Vec2* points, int count, bool addShape,
                                 bool solid) {
    // A copy, so the caller's array need only last for this call.
    std::vector<Vec2> outline(points, points + count);
    if (!addShape) {
        tie(bitmask, tag, glbody::polygonBody(outline, solid));
    } else if (engine::check(physicsBody() != nullptr, "tiePhysicsPolygon")) {
        glbody::addPolygon(physicsBody(), outline, solid);
    }
}

void GLSPrite::tiePhysicsPolygon(GLBitmask bitmask, int tag, const std::string& points, bool addShape,
                                 bool solid) {
    std::vector<int> numbers;
    Util::getInstance()->cutStringToVector(points, numbers, ",");
    std::vector<Vec2> outline;
    // "0,0,10,0,10,20" gives three points. A last number without a partner is dropped, and
    // comparing i + 1 keeps an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        outline.emplace_back(float(numbers[i]), float(numbers[i + 1]));
    }
    tiePhysicsPolygon(bitmask, tag, outline.data(), int(outline.size()), addShape, solid);
}
