// The OneMoreDash hint: dash when the ray straight out of the orbited circle meets the next
// circle, wait otherwise; the card's touch comes first. The game is played with held touches:
// a touch dashes when it begins, and the length of the hold (while the player flies and the
// circle is brought down) sets the phase of the orbit at which the next touches can come.
#include <algorithm>
#include <cmath>

#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "Classes/scene/OneMoreDash/OMDPlayerSprite.h"
#include "Classes/scene/OneMoreDash/OneMoreDashGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

// The dash meets the circle wherever the player's round body overlaps it; keep a little of
// that body's radius in hand.
constexpr float kBodyShare = 0.7f;

bool aimed(const OMDPlayerSprite& player) {
    const OMDCircleNode* tied = player.getTiedCircleNode();
    const OMDCircleNode* next = tied ? tied->getNextCircleNode() : nullptr;
    if (!next) {
        return false;
    }
    const engine::Vec2 p = player.position();
    const engine::Vec2 d = (p - tied->position()).normalized();
    const engine::Vec2 q = next->position() - p;
    const float along = q.x * d.x + q.y * d.y;
    const float across = std::fabs(q.x * d.y - q.y * d.x);
    const float body = player.getPhysicsSizeWithScaleFactor().width / 2 * player.scaleX();
    return along > 0 && across < next->getCircleRadius() + kBodyShare * body;
}

}  // namespace

void oneMoreDashHint(std::vector<Move>& moves) {
    OneMoreDashGameLayer* layer = OneMoreDashGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    const bool dash = !layer->getGameStart() || (layer->getEnableTouch() && aimed(*layer->getPlayerSprite()));
    if (dash) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.end());  // the shortest hold first, waiting last
    }
}

}  // namespace autoplay
