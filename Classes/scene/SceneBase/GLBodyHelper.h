// What the framework's node and sprite bases share: their fact size and how they build and
// attach a physics body.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class PhysicsBody;
}  // namespace engine

namespace glbody {

/// Content size x scale x scale factor; with `worldScale` the scale is the product of the
/// uniform scales of the node and its ancestors, for both axes.
engine::Size factSize(const engine::Node* node, float factorX, float factorY, bool worldScale);

/// Replaces the node's body: masks from the bitmask, no gravity, `dynamic` or static.
void attach(engine::Node* node, engine::PhysicsBody* body, GLBitmask bitmask, bool dynamic);

/// The corners of a box centred on the body's centre.
std::vector<engine::Vec2> boxPoints(engine::Size size);
/// A solid polygon, or a closed hollow outline through the points.
engine::PhysicsBody* polygonBody(const std::vector<engine::Vec2>& points, bool solid);
/// Adds a solid polygon, or the closed outline's edges, to an existing body.
void addPolygon(engine::PhysicsBody* body, const std::vector<engine::Vec2>& points, bool solid);

}  // namespace glbody
