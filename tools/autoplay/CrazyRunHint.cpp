// The CrazyRun hint: turn once the runner has reached the middle of the coming piece's lane,
// run on before that. The card's tap comes first.
#include <algorithm>

#include "Classes/scene/CrazyRun/CRRoadGroup.h"
#include "Classes/scene/CrazyRun/CRRoadNode.h"
#include "Classes/scene/CrazyRun/CRRoleSprite.h"
#include "Classes/scene/CrazyRun/CrazyRunGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

// About half the way the world moves in one of the search's segments.
constexpr float kEarly = 40;

bool contains(const CRRoadPoint& p, engine::Vec2 at) {
    const float left = std::min({p.wallAStart.x, p.wallAEnd.x, p.wallBStart.x, p.wallBEnd.x});
    const float right = std::max({p.wallAStart.x, p.wallAEnd.x, p.wallBStart.x, p.wallBEnd.x});
    const float bottom = std::min({p.wallAStart.y, p.wallAEnd.y, p.wallBStart.y, p.wallBEnd.y});
    const float top = std::max({p.wallAStart.y, p.wallAEnd.y, p.wallBStart.y, p.wallBEnd.y});
    return at.x >= left && at.x <= right && at.y >= bottom && at.y <= top;
}

/// True once the runner, inside a piece of its heading, has passed the next lane's middle.
bool shouldTurn(const CrazyRunGameLayer& layer) {
    const engine::Vec2 at = layer.getRoleSprite()->position() - layer.getGameBase()->position();
    const CRRoadGroup& group = *layer.getRoadGroup();
    for (size_t i = 0; CRRoadNode* road = group.getRoad(i); ++i) {
        const CRRoadPoint& p = road->getRoadPoint();
        if (p.direction != layer.getHeading() || !contains(p, at)) {
            continue;
        }
        if (p.direction == CRRoadPoint::Up) {
            return at.y >= (p.wallAEnd.y + p.wallBEnd.y) / 2 - kEarly;
        }
        return at.x <= (p.wallAEnd.x + p.wallBEnd.x) / 2 + kEarly;
    }
    return false;
}

}  // namespace

void crazyRunHint(std::vector<Move>& moves) {
    CrazyRunGameLayer* layer = CrazyRunGameLayer::instance;
    if (!layer || moves.size() < 2 || (layer->getRunning() && !shouldTurn(*layer))) {
        return;
    }
    std::swap(moves[0], moves[1]);
}

}  // namespace autoplay
