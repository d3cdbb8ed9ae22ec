// The CatGame hint: tap when the shot would enter the tube above, else wait.
#include <algorithm>

#include "Classes/scene/CatGame/CGRoleSprite.h"
#include "Classes/scene/CatGame/CGSceneParent.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

void catGameHint(std::vector<Move>& moves) {
    CatGameGameLayerBase* layer = CatGameGameLayerBase::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    CGRoleSprite* role = layer->getRoleSprite();
    bool ready = !role->getFlying() && !role->getReliving() && !layer->getSceneParent()->getScrolling();
    bool shoot = !layer->getGameStart() || (ready && role->checkWhetherPass());
    if (shoot) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
