/*
 * Builds a scene from a sampled curve and a clipped picture. init hands five window-relative
 * points to mydrawCardinalSpline, which samples them through splineAt and cardinalPoint and fills
 * a row of quads down to y = 0. The draw node becomes the stencil of a clipping node that holds
 * the background. Clock readings before and after this work give the logged duration.
 */
#include "Classes/scene/SceneBase/GLTestLayer.h"

#include <algorithm>

#include "Classes/util/Util.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr unsigned int kSteps = 250;
constexpr float kWave = 150;  // how far the curve swings about mid height
constexpr engine::Color4F kFill{1, 1, 1, 1};

/// The cardinal spline between p1 and p2 at t in [0, 1].
Vec2 cardinalPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
    // The four weights add up to 1 for any t; at t = 0 only b2 is left, giving p1, and at t = 1
    // only b3, giving p2, so neighbouring segments meet.
    float s = (1 - tension) / 2;
    float t2 = t * t, t3 = t2 * t;
    float b1 = s * (-t3 + 2 * t2 - t);
    float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

/// The spline point at t, the segment chosen as GLViewUtil::getCardinalSpline chooses it.
Vec2 splineAt(const std::vector<Vec2>& points, float tension, float t) {
    int number = int(points.size());
    // With 5 points, t = 0.5 gives 2.5, so p = 2 and local = 0.5, halfway from the third point to
    // the fourth. From t = 0.8 on, p is 4 and the last point is the answer.
    int p = int(t * float(number));
    if (t >= 1 || p >= number - 1) {
        return points.back();
    }
    // Clamping repeats an end point where a segment has no outer neighbour.
    auto at = [&](int i) { return points[size_t(std::clamp(i, 0, number - 1))]; };
    float local = (t - float(p) / float(number)) * float(number);
    return cardinalPoint(at(p - 1), at(p), at(p + 1), at(p + 2), tension, local);
}

}  // namespace

void GLTestLayer::mydrawCardinalSpline(engine::DrawNode* drawNode, const std::vector<Vec2>& points,
                                       float tension, unsigned int n, engine::Color4F colour) {
    // splineAt reads points.back() and the loop divides by n, so neither may be empty or zero.
    if (points.empty() || n == 0) {
        return;
    }
    std::vector<Vec2> curve;
    for (unsigned int i = 0; i <= n; ++i) {
        curve.push_back(splineAt(points, tension, float(i) / float(n)));
    }
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        Vec2 a = curve[i], b = curve[i + 1];
        drawNode->drawPolygon({{a.x, 0}, a, b, {b.x, 0}}, colour, 0, colour);
    }
}

bool GLTestLayer::init() {
    engine::Layer::init();
    long before = Util::getInstance()->getMicroSecond();
    engine::logInfo("draw before: {}", before);
    engine::Size w = engine::director().visibleSize();
    float mid = w.height / 2;
    std::vector<Vec2> points{{0, mid},
                             {w.width / 4, mid + kWave},
                             {w.width / 2, mid},
                             {3 * w.width / 4, mid - kWave},
                             {w.width, mid}};
    auto* area = engine::DrawNode::create();
    mydrawCardinalSpline(area, points, 0, kSteps, kFill);
    auto* clip = engine::ClippingNode::create(area);
    clip->setInverted(false);
    auto* background = engine::Sprite::create("scene_1_bg.png");
    engine::Size size = background->contentSize();
    background->setPosition(w.width / 2, w.height / 2);
    // A picture without size would make these divisions by zero.
    if (size.width > 0 && size.height > 0) {
        background->setScale(w.width / size.width, w.height / size.height);
    }
    clip->addChild(background);
    addChild(clip);
    long after = Util::getInstance()->getMicroSecond();
    engine::logInfo("draw after: {}  duration:{}", after, after - before);
    return true;
}
