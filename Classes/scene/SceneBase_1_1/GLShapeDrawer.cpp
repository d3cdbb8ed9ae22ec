/*
 * Builds shapes out of small stretched sprites. Each drawing method works out how many pieces fit,
 * shares the length evenly among them, and lets addPiece set each one on its starting point and
 * turn it along the path. Piece counts are rounded down and raised by one, which gives at least
 * one piece and keeps each share within its limit. The sketch variants stretch a single picture
 * instead.
 */
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegrees = 180 / kPi;
constexpr float kArcPiece = 15;  // units of arc per piece
constexpr float kArcThickness = 6;
constexpr float kLinePiece = 30;  // units of line per piece
constexpr float kLineThickness = 10;
constexpr float kOverlap = 1.1f;  // pieces are a little longer than their share, to close the gaps
constexpr float kFullTurnSlack = 0.01f;

engine::Node* newBatch() {
    return engine::SpriteBatchNode::create("5.pvr.ccz");
}

/// A piece standing on its bottom middle at `at`, turned clockwise by `degrees`, of the given
/// length along its height (and thickness along its width, when given).
void addPiece(engine::Node* batch, const std::string& picture, Vec2 at, float degrees, float length,
              float thickness = 0) {
    auto* piece = engine::Sprite::create(picture);
    engine::Size size = piece->contentSize();
    piece->setAnchor({0.5f, 0});
    piece->setPosition(at);
    piece->setRotation(degrees);
    // Without a thickness the picture keeps its own width, as the dashes do.
    piece->setScale(thickness > 0 ? thickness / size.width : 1, length / size.height);
    batch->addChild(piece);
}

Vec2 onCircle(float radius, float angle) {
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

/// The angle of the line in degrees, counter-clockwise from the x axis.
float lineDegrees(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
}

engine::Node* wedgeOf(engine::Node* picture, float radius, float angle) {
    auto* stencil = engine::DrawNode::create();
    // Corners at twice the radius keep the triangle's far side 2r cos(angle / 2) from the centre,
    // which is at least r for angles up to 120 degrees.
    stencil->drawPolygon({{0, 0}, onCircle(2 * radius, 0), onCircle(2 * radius, angle)}, {1, 1, 1, 1}, 0,
                         {1, 1, 1, 1});
    auto* clip = engine::ClippingNode::create(stencil);
    clip->addChild(picture);
    return clip;
}

}  // namespace

engine::Node* GLShapeDrawer::drawSolidCircle(float radius, bool sketch, float angle) {
    if (sketch) {
        auto* circle = engine::Sprite::create("gl_sketch_circle.png");
        circle->setScale(2 * radius / circle->contentSize().width);
        // The slack lets an angle that misses 2 pi by rounding still count as a full circle, which
        // needs no clipping.
        return 2 * kPi - angle <= kFullTurnSlack ? circle : wedgeOf(circle, radius, angle);
    }
    engine::Node* batch = newBatch();
    // A full circle of radius 100 is 628.3 long: 41 + 1 = 42 pieces, each with a share of 14.96.
    int pieces = int(angle * radius / kArcPiece) + 1;
    float share = angle * radius / float(pieces);
    for (int k = 0; k < pieces; ++k) {
        float phi = float(k) * angle / float(pieces);
        // An unturned piece points up, which is the tangent at angle 0. Turning it
        // counter-clockwise by phi keeps it on the tangent, and the minus sign is there because
        // addPiece takes clockwise degrees.
        addPiece(batch, "gl_normal_line.png", onCircle(radius, phi), -phi * kDegrees, kOverlap * share,
                 kArcThickness);
    }
    return batch;
}

engine::Node* GLShapeDrawer::drawSolidLine(Vec2 from, Vec2 to) {
    engine::Node* batch = newBatch();
    float distance = from.distance(to);
    int pieces = int(distance / kLinePiece) + 1;
    float share = distance / float(pieces);
    Vec2 direction = (to - from).normalized();
    for (int i = 0; i < pieces; ++i) {
        // Pieces stand upright when unturned, so a horizontal line needs 90 degrees clockwise and
        // a vertical one none.
        addPiece(batch, "gl_normal_line.png", from + direction * (share * float(i)),
                 90 - lineDegrees(from, to), kOverlap * share, kLineThickness);
    }
    return batch;
}

engine::Sprite* GLShapeDrawer::drawSolidLineSketch(Vec2 from, Vec2 to) {
    auto* line = engine::Sprite::create("gl_line_03.png");
    line->setPosition((from + to) / 2);
    line->setRotation(-lineDegrees(from, to));
    // The extra 10 units carry the picture 5 past each end point.
    line->setScaleX((from.distance(to) + 10) / line->contentSize().width);
    return line;
}

engine::Node* GLShapeDrawer::drawVirtualLine(Vec2 from, Vec2 to, bool inverse, float dash,
                                             const std::string& picture) {
    engine::Node* batch = newBatch();
    if (dash <= 0) {
        return batch;  // no dash length: nothing to draw
    }
    // The last dash is set aside first, so that the line both begins and ends on a dash. For a
    // distance of 200 and a dash of 20, 180 is left, which gives 5 periods of 36: dashes start at
    // 0, 36 and so on up to 180, with gaps of 16.
    float length = from.distance(to) - dash;
    int count = int(length / (2 * dash)) + 1;
    float period = length / float(count);
    engine::check(2 * dash >= period, "drawVirtualLine");
    Vec2 direction = (to - from).normalized();
    float degrees = 90 - lineDegrees(from, to);
    // There is one gap fewer than there are dashes, and each gap starts one dash length into its
    // period.
    for (int i = 0; i < (inverse ? count : count + 1); ++i) {
        float at = period * float(i) + (inverse ? dash : 0);
        addPiece(batch, picture, from + direction * at, degrees, inverse ? period - dash : dash);
    }
    return batch;
}

engine::Node* GLShapeDrawer::drawVirtualCircle(float radius, float dash, float angle) {
    engine::Node* batch = newBatch();
    if (dash <= 0 || radius <= 0) {
        return batch;
    }
    // The comparison is exact, so a closed circle must be passed as the float 2 pi.
    float gap = angle == 2 * kPi ? 0 : dash;  // an open arc ends on a dash
    float length = angle * radius - gap;
    int count = int(length / (2 * dash)) + 1;
    engine::check(2 * dash >= length / float(count), "drawVirtualCircle");
    float step = (angle - gap / radius) / float(count);
    // On a closed circle one more dash would land on the first. Radius 100 with dash 10 gives 32
    // dashes, 19.6 units apart.
    for (int k = 0; k < (gap != 0 ? count + 1 : count); ++k) {
        float phi = float(k) * step;
        addPiece(batch, "gl_smallline.png", onCircle(radius, phi), -phi * kDegrees, dash);
    }
    return batch;
}
