/*
 * Draws the current hero as a small figure and places it on a grid cell, keeping the cell and the
 * drawn position in step through setPos().
 */
#include "Classes/scene/GreedySnake/GSFood.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"

bool GSFood::init() {
    const int hero = DorvinInfoManager::getInstance()->getCurHeroId();
    if (!initWithFrame(AnimManager::getInstance()->getAnimationFrame(AnimType::FaceDown, 1, hero))) {
        return false;
    }
    // More rows mean smaller cells: 15 rows give a scale of 0.3, 20 rows give 0.225.
    setScale(15.0f / float(GSMapUtil::getInstance()->getRows()) * 0.3f);
    return true;
}

void GSFood::resetRandPos(GSPos avoid) {
    const int rows = GSMapUtil::getInstance()->getRows();
    GSPos pos;
    do {
        // With 15 rows this yields rows 2 to 14, and the next line columns 2 to 10 of 11. max()
        // keeps the divisor at 1 or more on a very low grid.
        pos.row = int(lrand48() % std::max(rows - 2, 1)) + 2;
        pos.column = int(lrand48() % 9) + 2;
    } while (pos == avoid);
    setPos(pos);
}

void GSFood::setPos(GSPos pos) {
    pos_ = pos;
    setPosition(GSMapUtil::getInstance()->getGridPoint(pos.row, pos.column));
}
