// The Ladder's hint: the next jump should go to the side from which some way leads on for a
// few rows, keeping to the guided path when both do.
#include <algorithm>

#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr int kLookAhead = 6;

bool leadsOn(const LACubeGroup& cubes, const LAPathData& at, int depth) {
    if (at.row > cubes.getLastGlRow()) {
        return true;
    }
    if (cubes.isEmptyCube(at)) {
        return false;
    }
    if (depth == 0) {
        return true;
    }
    const LALogicUtil& logic = *LALogicUtil::getInstance();
    return leadsOn(cubes, logic.getNextPathData(at, LADirection::Left, 1), depth - 1) ||
           leadsOn(cubes, logic.getNextPathData(at, LADirection::Right, 1), depth - 1);
}

/// The side of the next jump: the one that leads on, the guided one when both do.
LADirection wanted(const LACubeGroup& cubes, const LAPathData& from) {
    int steps = LATwoStepPropNode::isActive() ? 2 : 1;
    const LALogicUtil& logic = *LALogicUtil::getInstance();
    LAPathData left = logic.getNextPathData(from, LADirection::Left, steps);
    LAPathData right = logic.getNextPathData(from, LADirection::Right, steps);
    bool leftOn = leadsOn(cubes, left, kLookAhead), rightOn = leadsOn(cubes, right, kLookAhead);
    if (leftOn != rightOn) {
        return leftOn ? LADirection::Left : LADirection::Right;
    }
    if (left.row <= cubes.getLastGlRow() && cubes.getGuidedPathData(left.row).column == left.column) {
        return LADirection::Left;
    }
    return LADirection::Right;
}

void putFirst(std::vector<Move>& moves, const Move& best) {
    auto found = std::find(moves.begin(), moves.end(), best);
    if (found != moves.end()) {
        std::rotate(moves.begin(), found, found + 1);
    }
}

}  // namespace

void ladderHint(std::vector<Move>& moves) {
    LadderGameLayerBase* layer = LadderGameLayerBase::instance;
    if (!layer || LARoleSprite::s_vPathDatas.empty() || moves.size() < 3) {
        return;
    }
    LADirection side = wanted(*layer->getCubeGroup(), LARoleSprite::s_vPathDatas.back());
    const Move& tapSide = side == LADirection::Left ? moves[1] : moves[2];
    if (!layer->getAutoMode()) {
        Move tap = tapSide, wait = moves[0];
        moves.erase(moves.begin());
        putFirst(moves, tap);
        moves.push_back(wait);
        return;
    }
    bool turn = LARoleSprite::s_direction != side || !layer->getGameStart();
    putFirst(moves, turn ? tapSide : moves[0]);
}

}  // namespace autoplay
