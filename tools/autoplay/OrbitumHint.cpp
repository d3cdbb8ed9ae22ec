// The Orbitum hint: jump out to the next ring as soon as it is no longer red and no thorn
// stands where the hero would land; before the game runs, tap to start it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/scene/Orbitum/OBCircleNode.h"
#include "Classes/scene/Orbitum/OBCircleSprite.h"
#include "Classes/scene/Orbitum/OBLeadSprite.h"
#include "Classes/scene/Orbitum/OBToolGroup.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kClearance = 130;       // units along the ring kept between the hero and a thorn
constexpr float kNextAhead = kPi / 3;   // a thorn this far ahead on the next ring is caught soon
constexpr float kCloseAhead = kPi / 6;  // and this far ahead on the hero's own ring, at once
constexpr float kSmallRadius = 150;     // a ring this small is left whatever lies ahead

float angleOf(const engine::Node& node, engine::Vec2 centre) {
    const engine::Vec2 d = node.position() - centre;
    return std::atan2(d.y, d.x);
}

float gap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 2 * std::numbers::pi_v<float>);
    return std::min(d, 2 * std::numbers::pi_v<float> - d);
}

/// The clockwise angle from a to b, the way that everything runs, in [0, 2 pi).
float ahead(float a, float b) {
    float d = std::fmod(a - b, 2 * kPi);
    return d < 0 ? d + 2 * kPi : d;
}

/// A thorn on the ring within `clearance` units of the hero, or up to `span` ahead of it.
bool thornNear(const OrbitumGameLayerBase& layer, const OBCircleSprite& ring, float span) {
    const engine::Vec2 centre = layer.getCircleNode()->position();
    const float hero = angleOf(*layer.getLeadSprite(), centre);
    const float radius = std::max(ring.getCurrentRadius(), 1.0f);
    for (OBToolSprite* thorn : layer.getToolGroup()->getEnemySprites()) {
        if (thorn->getTieCircleSprite() != &ring) {
            continue;
        }
        const float at = angleOf(*thorn, centre);
        if (gap(at, hero) * radius < kClearance || ahead(hero, at) < span) {
            return true;
        }
    }
    return false;
}

bool jumpNow(const OrbitumGameLayerBase& layer) {
    const OBLeadSprite& hero = *layer.getLeadSprite();
    if (hero.getDead() || !hero.getTieCircleSprite() || layer.getGamePause()) {
        return false;
    }
    const OBCircleSprite& ring = *hero.getTieCircleSprite();
    const OBCircleSprite* next = layer.getCircleNode()->getNextCircleSprite(hero.getTieCircleSprite());
    if (next->getCircleStatus() == OBCircleStatus::Red || thornNear(layer, *next, 0)) {
        return false;
    }
    return !thornNear(layer, *next, kNextAhead) || thornNear(layer, ring, kCloseAhead) ||
           ring.getCurrentRadius() < kSmallRadius;
}

}  // namespace

void orbitumHint(std::vector<Move>& moves) {
    OrbitumGameLayerBase* layer = OrbitumGameLayerBase::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    if (!layer->getGameStart() || jumpNow(*layer)) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
