/*
 * Adapts the staircase with its own cube sprite, a guided path that turns at random, and holes at
 * even odds.
 */
#include "Classes/scene/Ladder02/LA2CubeGroup.h"

#include <cstdlib>

#include "Classes/scene/Ladder02/LA2CubeSprite.h"

LACubeSprite* LA2CubeGroup::createCubeSprite() const {
    return LA2CubeSprite::create();
}

LAPathData LA2CubeGroup::nextGuidedStep() {
    const LAPathData& last = lastGuidedPathData();
    LAPathData left = logic().getNextPathData(last, LADirection::Left, 1);
    LAPathData right = logic().getNextPathData(last, LADirection::Right, 1);
    if (logic().isUnsavePathData(left)) {
        return right;
    }
    // The coin decides only when both sides are open; an unsafe right always gives left.
    return logic().isUnsavePathData(right) || (lrand48() & 1) == 1 ? left : right;
}

LACubeStatus LA2CubeGroup::randomStatus(int row, int) const {
    // The first rows have no holes.
    if (row <= kCompleteRows) {
        return LACubeStatus::Normal;
    }
    return (lrand48() & 1) == 1 ? LACubeStatus::Empty : LACubeStatus::Normal;
}
