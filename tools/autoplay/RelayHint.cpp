// The Relay hint: on the ground, each charge's jump is flown frame by frame against the
// bricks where they stand now, and the charges that clear the walls ahead come first, the
// widest margin first; while none clears, running on comes first. The card's touch comes
// first of all.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "Classes/scene/Relay/RGBrickSprite.h"
#include "Classes/scene/Relay/RGBricksGroup.h"
#include "Classes/scene/Relay/RGBricksMovers.h"
#include "Classes/scene/Relay/RGBricksRings.h"
#include "Classes/scene/Relay/RGBricksUpdown.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGRoleVelProgress.h"
#include "Classes/scene/Relay/RGSceneNode.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

using engine::Vec2;

constexpr float kWantedMargin = 10;
constexpr float kNoBricks = 1e9f;
constexpr float kFrame = 1.0f / 60;
constexpr float kLandingRoom = 60;  // past the wall's right end

void collectBricks(const engine::Node& node, std::vector<const RGBrickSprite*>& out) {
    for (const engine::Node* child : node.children()) {
        if (const auto* brick = dynamic_cast<const RGBrickSprite*>(child)) {
            out.push_back(brick);
        }
        collectBricks(*child, out);
    }
}

/// How far a point of the screen lies from a brick's picture, in screen units.
float distanceTo(const RGBrickSprite& brick, Vec2 screen) {
    const Vec2 local = brick.convertToLocal(screen);
    const engine::Size size = brick.contentSize();
    const float dx = std::max({0.f, -local.x, local.x - size.width}) * std::fabs(brick.scaleX());
    const float dy = std::max({0.f, -local.y, local.y - size.height}) * std::fabs(brick.scaleY());
    return std::hypot(dx, dy);
}

// The moving parts, seen at the last call; a forked copy inherits those of its own path.
std::map<const void*, float> lastSeen;

/// Where a value bouncing between lo and hi at `speed` is after t seconds.
float bounce(float y, float direction, float lo, float hi, float speed, float t) {
    const float span = hi - lo;
    float p = std::fmod(y - lo + direction * speed * t, 2 * span);
    p = p < 0 ? p + 2 * span : p;
    return lo + (p <= span ? p : 2 * span - p);
}

/// A part that moves on its own, put where it will be `t` seconds from now and back.
struct Mover {
    engine::Node* node;
    Vec2 position;
    float rotation;
    float direction;  // of its motion, from the last look
    enum Kind { Bounce, Circle, Turn } kind;
    float lo = 0, hi = 0, speed = 0;  // a bounce
    Vec2 centre;                      // a circle

    void at(float t) const {
        switch (kind) {
            case Bounce:
                node->setPosition(position.x, bounce(position.y, direction, lo, hi, speed, t));
                break;
            case Circle: {
                const float a = direction * speed * t, c = std::cos(a), s = std::sin(a);
                const Vec2 d = position - centre;
                node->setPosition(centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c});
                break;
            }
            case Turn:
                node->setRotation(rotation + speed * t);
                break;
        }
    }
    void restore() const {
        node->setPosition(position);
        node->setRotation(rotation);
    }
};

Mover moverOf(engine::Node* node, float direction, Mover::Kind kind) {
    Mover m{};
    m.node = node, m.position = node->position(), m.rotation = node->rotation();
    m.direction = direction, m.kind = kind;
    return m;
}

float seenDirection(const void* key, float now) {
    auto last = lastSeen.find(key);
    const float direction = last == lastSeen.end() || now >= last->second ? 1.f : -1.f;
    lastSeen[key] = now;
    return direction;
}

void addMovers(RGBricksBaseNode& bricks, std::vector<Mover>& movers) {
    const float u = relay::unit(), s = relay::sky();
    if (auto* updown = dynamic_cast<RGBricksNodeUpdown*>(&bricks)) {
        engine::Node* w = updown->getWindowNode();
        Mover m = moverOf(w, seenDirection(w, w->positionY()), Mover::Bounce);
        m.lo = RGBricksNodeUpdown::kWindow, m.hi = s, m.speed = RGBricksNodeUpdown::kSpeed;
        movers.push_back(m);
    } else if (dynamic_cast<RGBricksCenterUD*>(&bricks)) {
        engine::Node* b = bricks.getBricks()[0];
        Mover m = moverOf(b, seenDirection(b, b->positionY()), Mover::Bounce);
        m.lo = 5.5f * u, m.hi = 12.5f * u + 450, m.speed = RGBricksCenterUD::kSpeed;
        movers.push_back(m);
    } else if (auto* ferris = dynamic_cast<RGBricksFerris*>(&bricks)) {
        for (size_t i = 4; i < bricks.getBricks().size(); ++i) {
            engine::Node* b = bricks.getBricks()[i];
            const Vec2 d = b->position() - ferris->getCentre();
            float angle = std::atan2(d.y, d.x);
            auto last = lastSeen.find(b);
            float turn = angle - (last == lastSeen.end() ? angle : last->second);
            turn = std::remainder(turn, 2 * std::numbers::pi_v<float>);
            lastSeen[b] = angle;
            Mover m = moverOf(b, turn >= 0 ? 1.f : -1.f, Mover::Circle);
            m.speed = std::numbers::pi_v<float> / 2, m.centre = ferris->getCentre();
            movers.push_back(m);
        }
    } else if (auto* ring = dynamic_cast<RGBricksCircleTO*>(&bricks)) {
        engine::Node* r = ring->getRing();
        Mover m = moverOf(r, 1, Mover::Turn);
        m.speed = 360 / RGBricksCircleTO::kTurnSeconds;
        movers.push_back(m);
    }
}

struct Ahead {
    std::vector<const RGBrickSprite*> bricks;
    std::vector<Mover> movers;
    float wallEnd = 0;  // in the world's space
};

Ahead wallsAhead(const RelayGameLayerBase& layer) {
    Ahead ahead;
    const RGBricksGroup& group = *layer.getBricksGroup();
    for (size_t i = 0; RGBricksBaseNode* bricks = group.getBricks(i); ++i) {
        if (!bricks->getPassed()) {
            collectBricks(*bricks, ahead.bricks);
            addMovers(*bricks, ahead.movers);
            ahead.wallEnd = std::max(ahead.wallEnd, bricks->positionX() + bricks->getContentRect().maxX());
        }
    }
    return ahead;
}

/// The least room between the runner's reach and the bricks over the whole jump of a
/// charge held `frames` frames, or a negative value when it hits or lands inside a wall.
float margin(const RelayGameLayerBase& layer, const Ahead& ahead, int frames) {
    const RGRoleSprite& role = *layer.getRoleSprite();
    const float reach = std::hypot(role.getFactSize(false).width, role.getFactSize(false).height) / 2;
    const float held = std::min(float(frames) * kFrame / RGRoleVelProgress::kChargeTime, 1.f);
    const float p =
        (RGRoleVelProgress::kFirstPercent + (100 - RGRoleVelProgress::kFirstPercent) * held) / 100;
    float height = 0, duration = 0, distance = 0;
    RGRoleSprite::getJumpData(p, height, duration, distance);
    const Vec2 start = role.position() + Vec2{RGRoleSprite::kRunSpeed * float(frames) * kFrame, 0};
    if (start.x + distance < ahead.wallEnd + kLandingRoom) {
        return -1;
    }
    float least = kNoBricks;
    const float wait = float(frames) * kFrame;
    for (float t = 0; t <= duration; t += kFrame) {
        for (const Mover& mover : ahead.movers) {
            mover.at(wait + t);
        }
        const float s = t / duration;
        const Vec2 at = start + Vec2{distance * s, 4 * height * s * (1 - s)};
        const Vec2 screen = layer.getSceneParent()->convertToWorld(at);
        for (const RGBrickSprite* brick : ahead.bricks) {
            least = std::min(least, distanceTo(*brick, screen) - reach);
        }
    }
    for (const Mover& mover : ahead.movers) {
        mover.restore();
    }
    return least;
}

}  // namespace

void relayHint(std::vector<Move>& moves) {
    RelayGameLayerBase* layer = RelayGameLayerBase::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    if (!layer->getGameStart()) {
        std::swap(moves[0], moves[1]);
        return;
    }
    const Ahead ahead = wallsAhead(*layer);  // also keeps the moving parts in view
    if (!layer->getRoleSprite()->canMove()) {
        return;
    }
    std::vector<std::pair<float, Move>> scored;
    scored.reserve(moves.size());
    for (const Move& move : moves) {
        scored.emplace_back(
            move.kind == MoveKind::Charge ? margin(*layer, ahead, move.frames) : kWantedMargin, move);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < moves.size(); ++i) {
        moves[i] = scored[i].second;
    }
}

}  // namespace autoplay
