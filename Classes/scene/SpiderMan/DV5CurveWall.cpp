/*
 * Turns a list of control points into two cave sides. The points are made local to the first one's
 * height and copied one width to the right, and both lists are smoothed into splines. Each spline
 * then serves three uses, so what is seen matches what is touched: the edge chain of a physics
 * body, the clipping shape for the rock, and the path of the outline pieces.
 */
#include "Classes/scene/SpiderMan/DV5CurveWall.h"

#include <cmath>
#include <numbers>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/util/PhysicsUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr const char* kPicture = "white_line.png";
constexpr int kBatchCapacity = 29;
constexpr int kWallTag = 2;
constexpr engine::Color3B kRock{244, 244, 244};
constexpr engine::Color3B kOutline{0, 0, 0};

engine::Sprite* whiteLine() {
    return engine::Sprite::create(kPicture);
}

}  // namespace

bool DV5CurveWall::init(const std::vector<Vec2>& points, float width) {
    if (points.empty()) {
        // Without points there is no first or last one to read below.
        return false;
    }
    float y0 = points.front().y;
    // Only the height moves into the node's position; x stays as given, so the curves keep their
    // parent's x.
    setPosition({0, y0});
    // Runs from the first point to the last, so the points are expected to climb.
    length_ = points.back().y - y0;
    std::vector<Vec2> left, right;
    for (Vec2 p : points) {
        left.push_back({p.x, p.y - y0});
        right.push_back(left.back() + Vec2{width, 0});
    }
    GLViewUtil* util = GLViewUtil::getInstance();
    std::vector<Vec2> splines[2] = {util->getCardinalSpline(left, kSplineDensity),
                                    util->getCardinalSpline(right, kSplineDensity)};
    for (const auto& spline : splines) {
        // Each side has a holder node of its own to carry its edge chain.
        auto* holder = engine::Node::create();
        addChild(holder);
        PhysicsUtil::getInstance()->tiePhysicsShapeEdgeChain(holder, kTouchableBitmask, kWallTag, spline);
    }
    auto* batch = engine::SpriteBatchNode::create(kPicture, kBatchCapacity);
    addChild(batch);
    // The sign points away from the passage: -1 spreads the rock to the left, 1 to the right.
    addSide(splines[0], batch, -1);
    addSide(splines[1], batch, 1);
    return true;
}

void DV5CurveWall::addSide(const std::vector<Vec2>& spline, engine::Node* batch, float outwards) {
    float w = engine::director().visibleSize().width;
    // The rock shows only in the band from the curve one window width outwards.
    engine::ClippingNode* clip = GLViewUtil::getInstance()->getClippingNode(spline, {outwards * w, 0});
    addChild(clip);
    engine::Sprite* fill = whiteLine();
    engine::Size picture = fill->contentSize();
    fill->setColor(kRock);
    fill->setScaleX(w / picture.width);
    // The fill is a plain rectangle, one window wide and as high as the wall; the clipping node
    // gives it its curved edge.
    fill->setScaleY(length_ / picture.height);
    fill->setAnchor({0, 0});
    fill->setPosition({0, 0});
    clip->addChild(fill);
    for (size_t i = 0; i + 1 < spline.size(); ++i) {
        // The spline's last points coincide: those pieces have no length, and are left so.
        Vec2 a = spline[i], b = spline[i + 1];
        engine::Sprite* piece = whiteLine();
        // Each piece is centred between its two spline points and stretched to their distance.
        piece->setPosition((a + b) * 0.5f);
        piece->setScaleX(a.distance(b) / picture.width);
        piece->setScaleY(kOutlineThickness / picture.height);
        piece->setColor(kOutline);
        // Node rotation runs clockwise in degrees while atan2 runs counter-clockwise in radians,
        // hence the minus sign and the factor.
        piece->setRotation(-std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float>);
        batch->addChild(piece);
    }
}
