// The TwoThree hint: plans the next landings a few cubes ahead (one to four cubes from a
// plain cube, exactly eight from a spring) so that no landing is a thorn and no short jump
// passes a tall thorn, and taps when the hero is over the cube before the planned one.
#include <algorithm>

#include "Classes/scene/TwoThree/TTCubeEffecter.h"
#include "Classes/scene/TwoThree/TTCubeGroup.h"
#include "Classes/scene/TwoThree/TTRoleSprite.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kLookAhead = 5;  // landings planned ahead
constexpr int kShortJump = TTRoleSprite::kJumpSteps;
constexpr int kDoubledJump = 2 * TTRoleSprite::kJumpSteps;

TTCubeType typeAt(const TTCubeGroup& cubes, int index) {
    return cubes.hasCubeSprite(index) ? cubes.getCubeType(index) : TTCubeType::Normal;
}

bool thorn(TTCubeType type) {
    return type == TTCubeType::Kill || type == TTCubeType::SuperKill;
}

/// A cube to land on: no thorn, and unless it is a spring no tall thorn within the next jump.
bool safe(const TTCubeGroup& cubes, int index) {
    TTCubeType type = typeAt(cubes, index);
    if (thorn(type)) {
        return false;
    }
    if (type == TTCubeType::Twice) {
        return true;
    }
    for (int k = 1; k <= kShortJump; ++k) {
        if (typeAt(cubes, index + k) == TTCubeType::SuperKill) {
            return false;
        }
    }
    return true;
}

bool leadsOn(const TTCubeGroup& cubes, int index, int depth) {
    if (!safe(cubes, index)) {
        return false;
    }
    if (depth == 0) {
        return true;
    }
    if (typeAt(cubes, index) == TTCubeType::Twice) {
        return leadsOn(cubes, index + kDoubledJump, depth - 1);
    }
    for (int k = kShortJump; k >= 1; --k) {
        if (leadsOn(cubes, index + k, depth - 1)) {
            return true;
        }
    }
    return false;
}

/// The landing to aim for from a first jump off `index`: the farthest that leads on.
int plannedLanding(const TTCubeGroup& cubes, int index) {
    for (int k = kShortJump; k >= 1; --k) {
        if (leadsOn(cubes, index + k, kLookAhead)) {
            return index + k;
        }
    }
    return index + kShortJump;
}

}  // namespace

void twoThreeHint(std::vector<Move>& moves) {
    TwoThreeGameLayerBase* layer = TwoThreeGameLayerBase::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    TTRoleSprite* hero = layer->getRoleSprite();
    bool tap = !layer->getGameStart();
    if (!tap && hero->getJumpState() == 1 && !TTCubeEffecter::getInstance()->getTwiceTimeForStep()) {
        int index = hero->getCubeIndex();
        tap = plannedLanding(*layer->getCubeGroup(), index) == index + hero->getStepsDone() + 1 &&
              hero->getStepsDone() + 1 < hero->getSteps();
    }
    if (tap) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
