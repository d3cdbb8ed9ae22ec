// The FlyUp hint: climb, tapping again once the hero has begun to fall; the search finds the
// moments to wait below an obstacle's moving parts.
#include <algorithm>

#include "Classes/scene/FlyUp/FULeadSprite.h"
#include "Classes/scene/FlyUp/FlyUpGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

void flyUpHint(std::vector<Move>& moves) {
    // The height at the last segment: each forked copy carries its own line's.
    static float lastY = 0;
    FlyUpGameLayerBase* layer = FlyUpGameLayerBase::instance;
    if (!layer || !layer->getLeadSprite() || moves.size() < 2) {
        return;
    }
    const FULeadSprite& hero = *layer->getLeadSprite();
    const float y = hero.getWorldPosition().y;
    const bool falling = y < lastY;
    lastY = y;
    if (!hero.getStarted() || falling) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
