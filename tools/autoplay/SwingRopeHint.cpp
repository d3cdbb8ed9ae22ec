// The SwingRope hint: throw when the flight along the previewed curve would meet the next
// rope's tip where that tip will be. The tip's way follows the swing: its speed at an angle
// comes from the angle alone, its way from the last look, and it slows steadily towards
// either end. A forked copy keeps its own last look, so the search may go back freely.
#include <cmath>
#include <map>
#include <numbers>

#include "Classes/scene/SwingRope/SRJumper.h"
#include "Classes/scene/SwingRope/SRRopeLine.h"
#include "Classes/scene/SwingRope/SRSwingRope.h"
#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

using engine::Vec2;

constexpr float kStep = 1.0f / 60;
constexpr float kMargin = 25;  // inside the catching distance
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

/// The swing of one rope: the angle from straight down (positive to the right) and its rate.
struct Swing {
    float angle = 0, rate = 0;

    void step(const SRSwingRope& rope, float dt) {
        const float w0 = SRSwingRope::kBottomSpeed / rope.getRadius();
        const float pull = w0 * w0 / (2 * SRSwingRope::kAmplitude);
        const float before = angle;
        rate -= (angle > 0 ? pull : angle < 0 ? -pull : 0) * dt;
        angle += rate * dt;
        if ((before > 0) != (angle > 0) && before != 0) {
            rate = (rate > 0 ? 1 : -1) * w0;  // through the bottom at full speed
        }
    }
};

std::map<const SRSwingRope*, float>& lastAngles() {
    static std::map<const SRSwingRope*, float> angles;
    return angles;
}

Swing swingOf(SRSwingRope& rope) {
    const float angle = -rope.getRopeSprite()->rotation() / kDegrees;
    const float before = lastAngles().count(&rope) ? lastAngles()[&rope] : angle;
    lastAngles()[&rope] = angle;
    const float w0 = SRSwingRope::kBottomSpeed / rope.getRadius();
    const float speed = w0 * std::sqrt(std::max(0.0f, 1 - std::abs(angle) / SRSwingRope::kAmplitude));
    return {angle, angle >= before ? speed : -speed};
}

bool throwCatches(SwingRopeGameLayer& layer) {
    SRSwingRope& next = *layer.getRopeLine()->getNextSwingRope();
    Swing swing = swingOf(next);
    const Vec2 pivot = next.parent()->convertToWorld(next.position());
    const std::vector<Vec2> points = layer.getJumper()->getPointArray();
    const float segments = float(points.size() - 1);
    for (float t = kStep; t <= SRJumper::kFlightTime; t += kStep) {
        swing.step(next, kStep);
        const Vec2 tip = pivot + Vec2(std::sin(swing.angle), -std::cos(swing.angle)) * next.getRadius();
        const float at = t / SRJumper::kFlightTime * segments;
        const size_t i = std::min(size_t(at), points.size() - 2);
        const Vec2 hero = points[i] + (points[i + 1] - points[i]) * (at - float(i));
        const float rise = hero.y - tip.y;
        if (rise >= -SRJumper::kCatchBelow + 5 && rise <= SRJumper::kCatchAbove - 10 &&
            hero.distance(tip) <= SRJumper::kCatchDistance - kMargin) {
            return true;
        }
    }
    return false;
}

}  // namespace

void swingRopeHint(std::vector<Move>& moves) {
    SwingRopeGameLayer* layer = SwingRopeGameLayer::instance;
    if (!layer || moves.size() < 2 || !layer->getTouchEnabled() || layer->getJumper()->getJumping()) {
        return;
    }
    if (throwCatches(*layer)) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
