// The TwoRings hint: every ball runs a known course, in on a straight line and then round its
// ring, so the hint plays both choices forward: resting on this ring, or flying across now and
// resting on the other. It flies when resting here would soon meet a ball and the landing is
// clear, and from the small ring back to the big one, where the energy dots lie,
// whenever the landing is clear. Before the game runs, it taps to start it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Classes/scene/TwoRings/TREnemyDot.h"
#include "Classes/scene/TwoRings/TREnemyGroup.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "Classes/scene/TwoRings/TRRoleDot.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStep = 1.0f / 60;
constexpr float kHorizon = 1.6f;  // seconds looked ahead
constexpr float kFlight = 2 * TRRoleDot::kHalfFlight;
constexpr float kHeroRadius = 60;            // the body of a 120 high hero
constexpr float kMargin = 14;                // kept clear around both bodies
constexpr float kDanger = 0.45f;             // a meeting sooner than this on the hero's ring is close
constexpr float kLandClear = 0.25f;          // the landing must stay clear this long
constexpr float kSlowLap = 6, kFastLap = 4;  // the laps a ball may draw on arrival

/// A ball's place at time t from now: in along its line, then round its ring.
struct BallCourse {
    Vec2 centre;
    float radius;      // of its ring
    float reach;       // its body's radius plus the hero's
    float angle;       // where it is, or where it arrives, seen from the centre
    float arrival;     // seconds until it is on its ring (0 once there)
    float inDistance;  // how far it still flies in
    float spin;        // radians a second, clockwise negative

    Vec2 at(float t) const {
        if (t < arrival) {
            float r = radius + inDistance * (1 - t / arrival);
            return centre + Vec2{std::cos(angle), std::sin(angle)} * r;
        }
        float a = angle + spin * (t - arrival);
        return centre + Vec2{std::cos(a), std::sin(a)} * radius;
    }
};

float angleOf(Vec2 d) {
    return std::atan2(d.y, d.x);
}

/// The distance that a ball still flying in started from, seen from the centre.
float entryDistance(const TREnemyDot& ball, float theta) {
    const engine::Size screen = engine::director().visibleSize();
    const float b = ball.getSmallCircle() ? TREnemyDot::kSmallDrawn : TREnemyDot::kBigDrawn;
    const engine::Rect outside{{-b, -b}, {screen.width + 2 * b, screen.height + 2 * b}};
    Vec2 a, c, start = TRRingsNode::centre();
    VKMathUtil::getInstance()->getRectIntersect(outside, TRRingsNode::centre(), theta, a, c, start);
    return (start - TRRingsNode::centre()).length();
}

void addCourses(const TREnemyDot& ball, std::vector<BallCourse>& out) {
    const float width = engine::director().visibleSize().width;
    const Vec2 centre = TRRingsNode::centre();
    const Vec2 d = ball.position() - centre;
    const float radius = TRRingsNode::radius(ball.getSmallCircle(), width);
    const float drawn = ball.getSmallCircle() ? TREnemyDot::kSmallDrawn : TREnemyDot::kBigDrawn;
    BallCourse course{centre, radius, drawn + kHeroRadius + kMargin, angleOf(d), 0, 0, 0};
    if (ball.getInCircle()) {
        course.spin = -ball.getSpeed() / radius;
        out.push_back(course);
        return;
    }
    course.inDistance = std::max(d.length() - radius, 0.0f);
    const float entry = std::max(entryDistance(ball, course.angle) - radius, 1.0f);
    course.arrival = TREnemyDot::kEnterTime * course.inDistance / entry;
    const float length = 2 * kPi * TRRingsNode::bigRadius(width);
    for (float lap : {kSlowLap, kFastLap}) {
        course.spin = -(length / lap) / radius;
        out.push_back(course);
    }
}

/// The hero resting on a ring from time `from`, at `angle` then; a lap every 1.8 s.
struct HeroCourse {
    float from, angle, radius;
    Vec2 at(float t) const {
        const float a = angle - 2 * kPi / TRRoleDot::kLapTime * (t - from);
        return TRRingsNode::centre() + Vec2{std::cos(a), std::sin(a)} * radius;
    }
};

/// Seconds until the resting hero meets a ball; the horizon when it meets none.
float firstMeeting(const HeroCourse& hero, const std::vector<BallCourse>& balls) {
    for (float t = hero.from; t < kHorizon; t += kStep) {
        const Vec2 h = hero.at(t);
        for (const BallCourse& ball : balls) {
            if ((ball.at(t) - h).length() < ball.reach) {
                return t;
            }
        }
    }
    return kHorizon;
}

bool flyNow(const TwoRingsGameLayer& layer) {
    const TRRoleDot& hero = *layer.getRoleDot();
    if (hero.getDeaded() || hero.getMoving()) {
        return false;
    }
    std::vector<BallCourse> balls;
    for (engine::Node* node : layer.getEnemyGroup()->children()) {
        if (auto* ball = dynamic_cast<TREnemyDot*>(node); ball && !ball->getDeaded()) {
            addCourses(*ball, balls);
        }
    }
    const float width = engine::director().visibleSize().width;
    const bool small = hero.getSmallCircle();
    const float angle = angleOf(hero.position() - TRRingsNode::centre());
    const float stay =
        hero.getPowerFul() ? kHorizon : firstMeeting({0, angle, TRRingsNode::radius(small, width)}, balls);
    const float fly = firstMeeting({kFlight, angle + kPi, TRRingsNode::radius(!small, width)}, balls);
    if (fly < kFlight + kLandClear) {
        return false;
    }
    return small || stay < kDanger;
}

}  // namespace

void twoRingsHint(std::vector<Move>& moves) {
    TwoRingsGameLayer* layer = TwoRingsGameLayer::instance;
    if (!layer || !layer->getRoleDot() || moves.size() < 2) {
        return;
    }
    if (!layer->getGameStart() || flyNow(*layer)) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
