// The WalkAndRun hint: plays the next two and a half seconds ahead for walking and for
// running, with every ball where its pattern will take it, and prefers the pace that meets a
// ball later (or never), keeping the current one when both are clear. A ball's phase comes
// from where it is and which way it went since the last look; each forked copy keeps its own.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "Classes/scene/WalkAndRun/WABallGroup.h"
#include "Classes/scene/WalkAndRun/WABallSprite.h"
#include "Classes/scene/WalkAndRun/WARoleSprite.h"
#include "Classes/scene/WalkAndRun/WalkAndRunGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

using engine::Vec2;

constexpr float kStep = 1.0f / 60, kHorizon = 2.5f;
constexpr float kNever = 1e9f;
constexpr float kSquash = 0.4f;
// A full swell is four legs of 0.45 s, 1.8 s in all: width 100 to 450 to 800, then back by 450 to
// 100.
constexpr float kSwellStep = 0.45f, kSwellCycle = 4 * kSwellStep;
constexpr float kStarDegreesPerSecond = -360 / 1.8f;
constexpr float kMargin = 6;  // around the hero's box

std::map<const void*, float>& lastLooks() {
    static std::map<const void*, float> looks;
    return looks;
}
/// True when the value rose since the last look at that ball.
bool rising(const void* ball, float value) {
    auto& looks = lastLooks();
    // A ball not seen before, or one whose value has not changed, counts as rising; this must be
    // decided before the new value overwrites the old.
    const bool up = !looks.count(ball) || value >= looks[ball];
    looks[ball] = value;
    return up;
}

struct Circle {
    Vec2 centre;
    float radius;
};

/// Where the ball's dangerous circles will be `ahead` seconds from now, in the group's space.
class BallModel {
public:
    // Build one model per ball and look: reading a bouncing or swelling phase also records the
    // look, so a second model in the same frame would take a falling ball for a rising one.
    BallModel(WABallSprite& ball, float ground) : ball_(ball), ground_(ground) {
        switch (ball.getPattern()) {
            case WABallSprite::Bouncing:
                phase_ = bouncePhase();
                break;
            case WABallSprite::Swelling:
                phase_ = swellPhase();
                break;
            default:
                phase_ = ball.rotation();
                break;
        }
    }

    void circlesAt(float ahead, std::vector<Circle>& out) const {
        const Vec2 at = ball_.position();
        const float width = ball_.contentSize().width;
        switch (ball_.getPattern()) {
            case WABallSprite::Bouncing: {
                const float r = width * ball_.scaleY() / 2;
                // The modelled height is that of the ball's underside, so the centre lies one
                // radius higher.
                out.push_back({{at.x, ground_ + bounceHeight(phase_ + ahead) + r}, r});
                break;
            }
            case WABallSprite::Swelling:
                out.push_back({at, swellWidth(phase_ + ahead) / 2});
                break;
            default:
                for (engine::Node* child : ball_.children()) {
                    const Vec2 arm = child->position() - Vec2(width / 2, width / 2);
                    // Rotation counts clockwise in degrees, the formula below counterclockwise in
                    // radians, hence the minus. From rotation 0, 0.45 s ahead gives -90 degrees,
                    // so an arm (10, 0) turns to (0, 10).
                    const float turn =
                        -(phase_ + kStarDegreesPerSecond * ahead) * std::numbers::pi_v<float> / 180;
                    const Vec2 turned(arm.x * std::cos(turn) - arm.y * std::sin(turn),
                                      arm.x * std::sin(turn) + arm.y * std::cos(turn));
                    out.push_back({at + turned, child->contentSize().width * child->scale() / 2});
                }
                break;
        }
    }

private:
    float bounceCycle() const { return 2 * ball_.getBounceHalfTime() + kSquash; }

    // Phase 0 leaves the ground, t is the top, 2t the landing, and the rest of the cycle is spent
    // at height 0. At t / 2, u is 0.5 and the height 0.75 j.
    float bounceHeight(float phase) const {
        const float t = ball_.getBounceHalfTime(), j = ball_.getBounceHeight();
        phase = std::fmod(phase, bounceCycle());
        if (phase < t) {
            const float u = 1 - phase / t;
            return j * (1 - u * u);
        }
        if (phase < 2 * t) {
            const float u = (phase - t) / t;
            return j * (1 - u * u);
        }
        return 0;
    }

    // Inverts bounceHeight: a height of 0.75 j gives root 0.5, so phase 0.5 t when rising and 1.5
    // t when falling.
    float bouncePhase() const {
        const float t = ball_.getBounceHalfTime(), j = ball_.getBounceHeight();
        const float h = ball_.positionY() - ground_;
        const bool up = rising(&ball_, h);
        if (h <= 0.5f) {
            // Height cannot tell how much of the ground time has passed, so the middle is taken,
            // which keeps the error to about 0.2 s.
            return 2 * t + kSquash / 2;
        }
        const float root = std::sqrt(std::max(0.0f, 1 - h / j));
        return up ? t * (1 - root) : t + t * root;
    }

    static float swellWidth(float phase) {
        phase = std::fmod(phase, kSwellCycle);
        // Rounding could give leg 4 at the very end of the cycle, hence the cap. Phase 0.675 is
        // leg 1 with u 0.5, a width of 712.5.
        const int leg = std::min(3, int(phase / kSwellStep));
        const float u = (phase - float(leg) * kSwellStep) / kSwellStep;
        switch (leg) {
            case 0:
                return 100 + 350 * u * u;
            case 1:
                return 450 + 350 * (1 - (1 - u) * (1 - u));
            case 2:
                return 800 - 350 * u * u;
            default:
                return 450 - 350 * (1 - (1 - u) * (1 - u));
        }
    }

    // Inverts swellWidth: width 712.5 has root 0.5, which gives phase 0.675 when growing and 1.125
    // when shrinking.
    float swellPhase() const {
        const float w = ball_.contentSize().width * ball_.scale();
        const bool up = rising(&ball_, w);
        auto rootOf = [](float x) { return std::sqrt(std::clamp(x, 0.0f, 1.0f)); };
        if (up) {
            return w < 450 ? kSwellStep * rootOf((w - 100) / 350)
                           : kSwellStep * (2 - rootOf(1 - (w - 450) / 350));
        }
        return w > 450 ? kSwellStep * (2 + rootOf((800 - w) / 350))
                       : kSwellStep * (4 - rootOf(1 - (450 - w) / 350));
    }

    WABallSprite& ball_;
    float ground_;
    float phase_ = 0;
};

bool meets(const Circle& c, Vec2 centre, Vec2 half) {
    // The point of the box nearest to the circle's centre. For half size (10, 10) at the origin
    // and a circle at (13, 14) it is (10, 10), so any radius above 5 meets.
    const float nx = std::clamp(c.centre.x, centre.x - half.x, centre.x + half.x);
    const float ny = std::clamp(c.centre.y, centre.y - half.y, centre.y + half.y);
    const float dx = c.centre.x - nx, dy = c.centre.y - ny;
    return dx * dx + dy * dy < c.radius * c.radius;
}

/// Seconds until the hero, holding one pace, first meets a ball.
float firstMeeting(WalkAndRunGameLayer& layer, const std::vector<BallModel>& balls, bool run) {
    WARoleSprite& hero = *layer.getRoleSprite();
    const engine::Size box = hero.getFactSize(false);
    const Vec2 half(box.width / 2 + kMargin, box.height / 2 + kMargin);
    // The hero and the balls share the world container; the group sits at its origin.
    Vec2 at = hero.position();
    // Starting from the present speed counts the time the hero needs to change pace, so a switch
    // is not judged as if it were instant.
    float v = hero.getVelocity();
    const float target = run ? WARoleSprite::kRunSpeed : WARoleSprite::kWalkSpeed;
    std::vector<Circle> circles;
    for (float t = kStep; t <= kHorizon; t += kStep) {
        const float dv = WARoleSprite::kPaceChange * kStep;
        v = v < target ? std::min(target, v + dv) : std::max(target, v - dv);
        at.x += v * kStep;
        circles.clear();
        for (const BallModel& ball : balls) {
            ball.circlesAt(t, circles);
        }
        for (const Circle& c : circles) {
            if (meets(c, at, half)) {
                return t;
            }
        }
    }
    // Larger than any time within the horizon, and equal for both paces when both stay clear,
    // which the caller relies on.
    return kNever;
}

}  // namespace

void walkAndRunHint(std::vector<Move>& moves) {
    WalkAndRunGameLayer* layer = WalkAndRunGameLayer::instance;
    if (!layer || moves.size() < 2 || layer->getRoleSprite()->getGlRoleDead()) {
        return;
    }
    // A release on offer in second place means that the finger is down and the hero runs.
    const bool holding = moves[1].kind == MoveKind::Release;
    if (!layer->getGameStart()) {
        std::swap(moves[0], moves[1]);  // the press that takes the card away
        return;
    }
    const float ground = 0.35f * engine::director().visibleSize().height;
    std::vector<BallModel> balls;
    for (engine::Node* node : layer->getBallGroup()->children()) {
        // The cast is unchecked: every child of the group must be a WABallSprite.
        balls.emplace_back(*static_cast<WABallSprite*>(node), ground);
    }
    const float walking = firstMeeting(*layer, balls, false);
    const float running = firstMeeting(*layer, balls, true);
    // Both paces step through the same times, so meetings in the same step compare exactly equal
    // and keep the pace. If only walking meets a ball, at 1.2 s, 1e9 > 1.2 picks running.
    const bool wantRun = running == walking ? holding : running > walking;
    if (wantRun != holding) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
