// GLViewUtil's curves and the stencil areas built on them.
#include <algorithm>
#include <vector>

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

using engine::Vec2;

namespace {

// A stencil clips by its shape alone and is never shown, so its colour does not matter.
constexpr engine::Color4F kStencilWhite{1, 1, 1, 1};
constexpr float kStencilBorder = 2;
constexpr float kHillBorder = 20;
constexpr float kHillDepth = 800;
constexpr int kHillSmoothness = 20;

/// Fills the band between the curve and the curve moved by `offset`, quad by quad.
void fillBand(engine::DrawNode* area, const std::vector<Vec2>& curve, Vec2 offset, engine::Color4F colour,
              float border) {
    // n points give n - 1 quads, and fewer than two give none. The corners run round the quad; in
    // another order its sides could cross.
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        Vec2 a = curve[i], b = curve[i + 1];
        area->drawPolygon({a + offset, a, b, b + offset}, colour, border, colour);
    }
}

engine::Color4F toColour(engine::Color4B c) {
    return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255};
}

/// The cardinal spline of tension 0 between p1 and p2 at t in [0, 1].
Vec2 splinePoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // At t = 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625: the outer points only bend
    // the curve, which passes through p1 and p2 themselves.
    const float s = 0.5f;  // (1 - tension) / 2
    float t2 = t * t, t3 = t2 * t;
    float b1 = s * (-t3 + 2 * t2 - t);
    float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

}  // namespace

std::vector<Vec2> GLViewUtil::getParaTrack(float s, float width, float height, int count) const {
    float w = s * width, h = s * height;
    float half = w / 2;
    // k makes the parabola 0 at both ends and h in the middle. For s = 1, width 200 and height 50,
    // k = -50 / 10000 = -0.005, so x = 50 gives -0.005 * 2500 + 50 = 37.5. With a zero width k is
    // 0 and the points all lie at (0, h).
    float k = half != 0 ? -h / (half * half) : 0;
    // Both ends are included, hence count - 1 steps; a single point stays at the start.
    float step = count > 1 ? w / float(count - 1) : 0;
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        float x = step * float(i);
        points.emplace_back(x, k * (x - half) * (x - half) + h);
    }
    return points;
}

std::vector<Vec2> GLViewUtil::getCardinalSpline(const std::vector<Vec2>& points, int k) const {
    int number = int(points.size());
    int count = k * number;
    // The first and last segments lack an outer neighbour, so the end point stands in for it.
    auto at = [&](int i) { return points[size_t(std::clamp(i, 0, number - 1))]; };
    std::vector<Vec2> spline;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to exactly 1. An empty list gives a count of 0, so points.back() below is
        // not reached.
        float t = count > 1 ? float(i) / float(count - 1) : 1;
        int p = int(t * float(number));
        // With 5 points and k = 20, t is i / 99 and p reaches 4 at i = 80, so the last 20 entries
        // repeat the last point.
        if (t >= 1 || p >= number - 1) {
            spline.push_back(points.back());
            continue;
        }
        float local = (t - float(p) / float(number)) * float(number);
        spline.push_back(splinePoint(at(p - 1), at(p), at(p + 1), at(p + 2), local));
    }
    return spline;
}

engine::DrawNode* GLViewUtil::getCardinalArea(const std::vector<Vec2>& points, Vec2 offset) const {
    auto* area = engine::DrawNode::create();
    // Takes the points as they come, without smoothing; for a smooth edge, pass the result of
    // getCardinalSpline.
    fillBand(area, points, offset, kStencilWhite, kStencilBorder);
    return area;
}

engine::DrawNode* GLViewUtil::getCardinalArea(engine::Color4B colour) const {
    float w = engine::director().visibleSize().width;
    std::vector<Vec2> hill{{0, 300}, {w / 4, 400}, {w / 2, 300}, {3 * w / 4, 200}, {w, 300}};
    auto* area = engine::DrawNode::create();
    // The given heights lie between 200 and 400, so a shift of 800 downwards puts the lower edge
    // below y = 0.
    fillBand(area, getCardinalSpline(hill, kHillSmoothness), {0, -kHillDepth}, toColour(colour), kHillBorder);
    return area;
}

engine::ClippingNode* GLViewUtil::getClippingNode(const engine::Rect& rect) const {
    auto* stencil = engine::DrawNode::create();
    stencil->drawPolygon(
        {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
        kStencilWhite, kStencilBorder, kStencilWhite);
    return engine::ClippingNode::create(stencil);
}

engine::ClippingNode* GLViewUtil::getClippingNode(const std::vector<Vec2>& points, Vec2 offset) const {
    return engine::ClippingNode::create(getCardinalArea(points, offset));
}
