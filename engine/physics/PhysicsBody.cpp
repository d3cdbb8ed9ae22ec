/*
 * Keeps each shape twice: as the caller gave it, relative to the body's centre, and as a Chipmunk
 * shape in world coordinates. The create functions build on addCircle, addPolygon and addSegment,
 * which all end in addShape. place() recomputes the Chipmunk shapes from the originals and the
 * node's transform, and outlines() reads them back. The Chipmunk body stays at its origin and
 * serves as the owner the shapes require.
 */
#include "engine/physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Serials start at 1 and are not reused as addresses are, so a new body cannot be mistaken for a
// freed one.
uint64_t nextSerial = 0;
cpVect cp(Vec2 v) {
    return cpv(v.x, v.y);
}
Vec2 vec(cpVect v) {
    return {float(v.x), float(v.y)};
}

// Corners in order round the box, centred on o: a 10 x 4 box at the origin gives (-5,-2), (5,-2),
// (5,2), (-5,2).
std::vector<Vec2> boxPoints(Size s, Vec2 o) {
    float w = s.width / 2, h = s.height / 2;
    return {o + Vec2{-w, -h}, o + Vec2{w, -h}, o + Vec2{w, h}, o + Vec2{-w, h}};
}
}  // namespace

PhysicsBody::PhysicsBody() : body_(cpBodyNewKinematic()), serial_(++nextSerial) {}

PhysicsBody::~PhysicsBody() {
    // Shapes refer to the body, so they are freed before it.
    for (cpShape* shape : shapes_) {
        cpShapeFree(shape);
    }
    cpBodyFree(body_);
}

PhysicsBody* PhysicsBody::createCircle(float radius, Vec2 offset) {
    auto* body = create<PhysicsBody>();
    body->addCircle(radius, offset);
    return body;
}

PhysicsBody* PhysicsBody::createBox(Size size, Vec2 offset) {
    // The box is built round the origin because createPolygon adds the offset; passing it to both
    // would shift the box twice.
    return createPolygon(boxPoints(size, {}), offset);
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, Vec2 offset) {
    auto* body = create<PhysicsBody>();
    body->addPolygon(points, offset);
    return body;
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, Vec2 offset) {
    return createEdgePolygon(boxPoints(size, {}), offset);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, Vec2 offset) {
    auto* body = create<PhysicsBody>();
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the outline: with four points the last segment runs from point 3 to
        // point 0. An empty list never reaches it.
        body->addSegment(points[i] + offset, points[(i + 1) % points.size()] + offset);
    }
    return body;
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points) {
    auto* body = create<PhysicsBody>();
    // Leaves the chain open: n points give n - 1 segments, and none or one give a body without
    // shapes. Written as i + 1 because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        body->addSegment(points[i], points[i + 1]);
    }
    return body;
}

void PhysicsBody::addCircle(float radius, Vec2 offset) {
    addShape({Shape::Circle, {offset}, std::max(0.0f, radius)});
}

void PhysicsBody::addPolygon(const std::vector<Vec2>& points, Vec2 offset) {
    Shape shape{Shape::Polygon, {}, 0};
    for (Vec2 p : points) {
        shape.points.push_back(p + offset);
    }
    // An empty list becomes a single point at the offset, so the polygon always has a vertex to
    // hand to Chipmunk.
    if (shape.points.empty()) {
        shape.points.push_back(offset);
    }
    addShape(std::move(shape));
}

void PhysicsBody::addSegment(Vec2 a, Vec2 b) {
    addShape({Shape::Segment, {a, b}, 0});
}

void PhysicsBody::addShape(Shape shape) {
    cpShape* made = nullptr;
    if (shape.kind == Shape::Circle) {
        made = cpCircleShapeNew(body_, shape.radius, cp(shape.points[0]));
    } else if (shape.kind == Shape::Segment) {
        made = cpSegmentShapeNew(body_, cp(shape.points[0]), cp(shape.points[1]), 0);
    } else {
        std::vector<cpVect> verts;
        for (Vec2 p : shape.points) {
            verts.push_back(cp(p));
        }
        // Chipmunk takes the convex hull of the points, so a dent in a solid polygon is filled;
        // concave outlines need the edge shapes.
        made = cpPolyShapeNew(body_, int(verts.size()), verts.data(), cpTransformIdentity, 0);
    }
    // geometry_ and shapes_ run in parallel: place() and outlines() pair them by index, so both
    // must grow together.
    geometry_.push_back(std::move(shape));
    shapes_.push_back(made);
}

// Starts from the unscaled originals each time, so rounding does not build up from step to step.
// Without a node the shapes stay where they were last put.
void PhysicsBody::place() {
    if (!node_) {
        return;
    }
    Affine t = node_->worldTransform();
    Size size = node_->contentSize();
    Vec2 centre{size.width / 2, size.height / 2};
    // The lengths of the transformed unit axes give the scale whatever the rotation.
    float sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    for (size_t i = 0; i < geometry_.size(); ++i) {
        const Shape& g = geometry_[i];
        cpShape* shape = shapes_[i];
        if (g.kind == Shape::Circle) {
            cpCircleShapeSetOffset(shape, cp(t.apply(centre + g.points[0])));
            // A circle cannot become an ellipse, so the smaller scale is used: radius 10 under
            // scales 2 and 3 becomes 20.
            cpCircleShapeSetRadius(shape, g.radius * std::min(sx, sy));
        } else if (g.kind == Shape::Segment) {
            cpSegmentShapeSetEndpoints(shape, cp(t.apply(centre + g.points[0])),
                                       cp(t.apply(centre + g.points[1])));
        } else {
            std::vector<cpVect> verts;
            for (Vec2 p : g.points) {
                verts.push_back(cp(t.apply(centre + p)));
            }
            // The hull is taken again here, which keeps the winding right when the node is
            // mirrored.
            cpPolyShapeSetVerts(shape, int(verts.size()), verts.data(), cpTransformIdentity);
        }
        // Refreshes the bounding box and cached points that the overlap tests read. The transform
        // is identity because the points are already in world space.
        cpShapeUpdate(shape, cpTransformIdentity);
    }
}

// Shows the shapes as last placed, not where the node is now. Polygons come back as their hull,
// perhaps with fewer points than were given.
std::vector<std::vector<Vec2>> PhysicsBody::outlines() const {
    std::vector<std::vector<Vec2>> result;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        cpShape* shape = shapes_[i];
        std::vector<Vec2> outline;
        if (geometry_[i].kind == Shape::Circle) {
            Vec2 c = vec(cpCircleShapeGetOffset(shape));
            float r = float(cpCircleShapeGetRadius(shape));
            // Points 15 degrees apart; the first is not repeated at the end.
            for (int k = 0; k < 24; ++k) {
                float a = float(k) * 6.2831853f / 24;
                outline.push_back(c + Vec2{std::cos(a) * r, std::sin(a) * r});
            }
        } else if (geometry_[i].kind == Shape::Segment) {
            outline = {vec(cpSegmentShapeGetA(shape)), vec(cpSegmentShapeGetB(shape))};
        } else {
            for (int k = 0; k < cpPolyShapeGetCount(shape); ++k) {
                outline.push_back(vec(cpPolyShapeGetVert(shape, k)));
            }
        }
        result.push_back(std::move(outline));
    }
    return result;
}

}  // namespace engine
