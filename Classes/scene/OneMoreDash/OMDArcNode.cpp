/*
 * Builds an arc in its own coordinates, from angle 0 counter-clockwise, and leaves the start angle
 * to the node's rotation. Both forms, outline and thorns, get their body from tiePhysicsFunc,
 * which traces a closed band from the radius outwards and tags node and body alike.
 */
#include "Classes/scene/OneMoreDash/OMDArcNode.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "Classes/util/PhysicsUtil.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kLineHeight = 40;
constexpr float kThornSpacing = 40;  // units of arc per thorn
constexpr int kBandPoints = 10;      // on each edge of a band
constexpr int kBatchCapacity = 29;

Vec2 onCircle(float radius, float angle) {
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

}  // namespace

bool OMDArcNode::init(float radius, float angle, float start) {
    radius_ = radius;
    angle_ = angle;
    // The node's rotation is in clockwise degrees while start is in counter-clockwise radians,
    // hence the minus sign: a start of pi / 2 becomes -90.
    setRotation(-start * kDegrees);
    drawArcLine();
    return true;
}

void OMDArcNode::drawArcLine() {
    auto* line = engine::Sprite::create("gl_smallline.png");
    const float thickness = line->contentSize().width * kLineHeight / line->contentSize().height;
    outline_ = GLShapeDrawer::drawSolidCircle(radius_ + thickness / 2, true, angle_);
    addChild(outline_);
    // A whole ring is the sketch picture itself, scaled; its body would scale with it.
    const float scale = outline_->scaleX();
    // Dividing by the scale cancels the outline's own scaling: at radius 400 and scale 2 the body
    // is made at 200 and ends up at 400.
    tiePhysicsFunc(outline_, radius_ / scale, 2 * thickness / scale, angle_, 0, kArcTag);
}

void OMDArcNode::drawTriangle() {
    auto* batch = engine::SpriteBatchNode::create("1.pvr.ccz", kBatchCapacity);
    addChild(batch);
    // Adding one keeps the count above zero and each thorn no wider than the spacing: angle 1.5 at
    // radius 400 is 600 units, so 16 thorns of 37.5 each.
    const int count = int(angle_ * radius_ / kThornSpacing) + 1;
    const float share = angle_ / float(count);
    float height = 0;
    for (int i = 0; i < count; ++i) {
        auto* thorn = engine::Sprite::create("ob_thorn.png");
        // Half a share in, so that each thorn is centred on its part and none stands across the
        // arc's ends.
        const float at = (float(i) + 0.5f) * share;
        thorn->setAnchor({0.5f, 0});
        thorn->setPosition(onCircle(radius_, at));
        thorn->setScale(share * radius_ / thorn->contentSize().width);
        // Points the thorn outwards: upright at 90 degrees, turned a quarter clockwise at 0.
        thorn->setRotation(90 - at * kDegrees);
        batch->addChild(thorn);
        if (i == 0) {
            // All thorns share one picture and scale, so the first one's height serves for the
            // whole band.
            height = thorn->contentSize().height * thorn->scaleY();
        }
    }
    tiePhysicsFunc(batch, radius_, height, angle_, 0, kThornTag);
}

// Ten points out along the inner edge and ten back along the outer one.
void OMDArcNode::tiePhysicsFunc(engine::Node* node, float r, float t, float angle, float start, int tag) {
    std::vector<Vec2> points;
    points.reserve(size_t(2) * kBandPoints);
    // Ten points have nine gaps between them, so the first and last fall exactly on the ends of
    // the angle.
    const float step = angle / float(kBandPoints - 1);
    for (int i = 0; i < kBandPoints; ++i) {
        points.push_back(onCircle(r, start + float(i) * step));
    }
    for (int i = 0; i < kBandPoints; ++i) {
        // The outer edge runs back from the far end so that the closed outline does not cross
        // itself.
        points.push_back(onCircle(r + t, start + angle - float(i) * step));
    }
    engine::PhysicsBody* body = engine::PhysicsBody::createEdgePolygon(points);
    body->setDensity(1);
    body->setTag(tag);
    node->setTag(tag);
    PhysicsUtil::getInstance()->setBodyInfo(node, body, kTouchableBitmask);
}
