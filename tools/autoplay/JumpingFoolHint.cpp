// The jumping game's hint. The hero's flight is ballistic: a tap sets its upward speed to
// 2e / T and it falls back under 2e / T^2; the next pair's opening slides between two bounds
// at a fixed speed. For each first move, tap or wait, a few simple later policies are played
// out, and the move whose best policy keeps the hero deepest inside the opening while the
// pair passes comes first.
#include <algorithm>
#include <cmath>
#include <map>

#include "Classes/scene/JumpingFool/JFJumper.h"
#include "Classes/scene/JumpingFool/JFSingleStick.h"
#include "Classes/scene/JumpingFool/JFStickNode.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kSegment = 0.1f;   // one move: six frames
constexpr float kPassHalf = 0.3f;  // the pair overlaps the hero this long each side of its middle
constexpr float kBodyHalf = 55;    // the spinning body's reach, with room
constexpr float kHorizon = 1.8f;   // how far ahead a pair is planned for
constexpr int kRolloutSegments = 30;
constexpr float kThresholds[] = {-80, -40, 0, 40, 80, 120};

// Read at the last move; a forked copy inherits those of its own path.
float lastHeroY = 0;
std::map<const void*, float> lastInnerY;

float gravity() {
    return 2 * JFJumper::jumpHeight() / (JFJumper::kRiseTime * JFJumper::kRiseTime);
}

/// The opening's offset, bouncing between lo and hi at the pair's speed.
float bounce(float y, float direction, float lo, float hi, float t) {
    float span = hi - lo;
    float p = std::fmod(y - lo + direction * JFStickNode::kSpeed * t, 2 * span);
    p = p < 0 ? p + 2 * span : p;
    return lo + (p <= span ? p : 2 * span - p);
}

struct Plan {
    float y, vy, middle;             // the hero now; when the pair's middle reaches it
    float inner, direction, lo, hi;  // the opening's offset now and its bounds
    float centreBase, room;          // the opening's centre at offset 0; room for the body
    int tapsLeft;
};

float centreAt(const Plan& p, float t) {
    return p.centreBase + bounce(p.inner, p.direction, p.lo, p.hi, t);
}

/// The least room left while the pair passes, when the first move taps or not and later
/// moves tap whenever the falling hero is more than `threshold` below the opening's centre.
float playOut(Plan p, bool tapFirst, float threshold) {
    float g = gravity(), lift = 2 * JFJumper::jumpHeight() / JFJumper::kRiseTime;
    float ground = JFJumper::standPoint().y, worst = 1e9f;
    for (int segment = 0; segment < kRolloutSegments; ++segment) {
        float start = float(segment) * kSegment;
        bool tap = segment == 0 ? tapFirst : p.vy < 0 && p.y < centreAt(p, start) - threshold;
        if (tap && p.tapsLeft > 0) {
            p.vy = lift;
            --p.tapsLeft;
        }
        for (int frame = 0; frame < 6; ++frame) {
            float t = start + float(frame) / 60;
            p.y += p.vy / 60 - g / 7200;
            p.vy -= g / 60;
            if (p.y < ground) {
                p.y = ground, p.vy = 0;
            }
            if (std::fabs(t - p.middle) < kPassHalf) {
                worst = std::min(worst, p.room - std::fabs(p.y - centreAt(p, t)));
            }
        }
        if (start > p.middle + kPassHalf) {
            break;
        }
    }
    return worst;
}

float bestPlayOut(const Plan& plan, bool tapFirst) {
    float best = -1e9f;
    for (float threshold : kThresholds) {
        best = std::max(best, playOut(plan, tapFirst, threshold));
    }
    return best;
}

/// The plan for the first pair that has not yet passed the hero; false when there is none.
bool planFor(const JumpingFoolGameLayer& layer, const JFJumper& hero, float vy, Plan& plan) {
    for (engine::Node* child : layer.getStickHolder()->children()) {
        auto* pair = static_cast<JFStickNode*>(child);
        engine::Node* inner = pair->getInnerNode();
        float x = inner->convertToWorld({0, 0}).x;
        if (x + JFStickNode::kHalfWidth + kBodyHalf < hero.positionX() || inner->children().size() < 2) {
            continue;
        }
        float offset = inner->positionY();
        auto last = lastInnerY.find(pair);
        float direction = last == lastInnerY.end() ? 0
                          : offset > last->second  ? 1.f
                          : offset < last->second  ? -1.f
                                                   : 0.f;
        lastInnerY[pair] = offset;
        const JFStickNode::Opening& o = pair->getOpening();
        float low = inner->children()[1]->convertToWorld({0, JFSingleStick::kLength}).y;
        plan = {hero.positionY(),
                vy,
                (x - hero.positionX()) / JumpingFoolGameLayer::kScrollSpeed,
                offset,
                direction,
                float(-o.lower),
                float(o.upper),
                low + float(o.gap) / 2 - offset,
                float(o.gap) / 2 - kBodyHalf,
                JFJumper::kMaxJumps - hero.getJumpTimes()};
        return true;
    }
    return false;
}

}  // namespace

void jumpingFoolHint(std::vector<Move>& moves) {
    JumpingFoolGameLayer* layer = JumpingFoolGameLayer::instance;
    if (!layer || !layer->getJumper() || moves.size() < 2) {
        return;
    }
    if (!layer->getGameStart()) {
        std::swap(moves[0], moves[1]);  // the card's tap
        return;
    }
    const JFJumper& hero = *layer->getJumper();
    // The mean speed over the last move, carried on to its end.
    float vy =
        hero.getJumpTimes() == 0 ? 0 : (hero.positionY() - lastHeroY) / kSegment - gravity() * kSegment / 2;
    lastHeroY = hero.positionY();
    Plan plan{};
    if (hero.getJumpTimes() >= JFJumper::kMaxJumps || !planFor(*layer, hero, vy, plan) ||
        plan.middle > kHorizon) {
        return;
    }
    if (bestPlayOut(plan, true) > bestPlayOut(plan, false)) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
