// The boxing hint: punch from the side that neither the bottom crate's barrier nor the next
// one's blocks, at once, so that the bar keeps filling. Two barriers never touch, so one
// side is always open.
#include <algorithm>

#include "Classes/scene/Boxing/BOBoxGroup.h"
#include "Classes/scene/Boxing/BOBoxSprite.h"
#include "Classes/scene/Boxing/BoxingGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

bool blocks(const BOBoxSprite& box, bool left) {
    return box.isBarrierEnabled() && box.isBarrierLeft() == left;
}

}  // namespace

void boxingHint(std::vector<Move>& moves) {
    BoxingGameLayer* layer = BoxingGameLayer::instance;
    if (!layer || moves.size() < 3) {
        return;
    }
    const BOBoxGroup& group = *layer->getBoxGroup();
    const bool leftBlocked = blocks(*group.getBottomBox(), true) || blocks(*group.getBoxAbove(1), true);
    // moves[1] taps the left half, moves[2] the right one.
    if (leftBlocked) {
        std::rotate(moves.begin(), moves.begin() + 2, moves.begin() + 3);
    } else {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
