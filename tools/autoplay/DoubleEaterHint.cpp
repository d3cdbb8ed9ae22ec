// The DoubleEater hint: for each hero, the column of its next row that it must land in (the
// chicken's, or away from the bone); a tap on a half whose hero heads elsewhere comes first.
// The card's tap comes first of all.
#include <algorithm>

#include "Classes/scene/DoubleEater/DEGridGroup.h"
#include "Classes/scene/DoubleEater/DEPlayerSprite.h"
#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "Classes/scene/DoubleEater/DoubleEaterGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

/// True when the unit's hero heads for the wrong cell of its next row.
bool wrongColumn(const DEUnitGameBase& unit) {
    const int next = unit.getPlayerSprite()->getRow() + 1;
    for (int column = 0; column < 2; ++column) {
        const DEGridSprite* cell = unit.getGridGroup()->getGridSprite({next, column});
        if (!cell) {
            continue;
        }
        const DEGridType type = cell->getGridType();
        if (type == DEGridType::Chicken) {
            return unit.getCurRoadIndex() != column;
        }
        if (type == DEGridType::Bone) {
            return unit.getCurRoadIndex() == column;
        }
    }
    return false;
}

/// Moves the leftmost or the rightmost tap to the front.
void tapFirst(std::vector<Move>& moves, bool left) {
    auto tap = moves.end();
    for (auto m = moves.begin(); m != moves.end(); ++m) {
        if (m->kind == MoveKind::Tap && (tap == moves.end() || (left ? m->x < tap->x : m->x > tap->x))) {
            tap = m;
        }
    }
    if (tap != moves.end()) {
        std::rotate(moves.begin(), tap, tap + 1);
    }
}

}  // namespace

void doubleEaterHint(std::vector<Move>& moves) {
    DoubleEaterGameLayer* layer = DoubleEaterGameLayer::instance;
    if (!layer || moves.size() < 3) {
        return;
    }
    if (!layer->getGameStart() || wrongColumn(*layer->getUnit(1))) {
        tapFirst(moves, true);
    } else if (wrongColumn(*layer->getUnit(2))) {
        tapFirst(moves, false);
    }
}

}  // namespace autoplay
