/*
 * Turns rows and columns into positions and finds the cubes that a jump or a step down leads to.
 * Resulting cubes are not limited to the row, so isInvalidPathData has to be asked before one is
 * used as an index.
 */
#include "Classes/scene/Ladder/LALogicUtil.h"

#include "engine/core/Director.h"

using engine::Vec2;

namespace {

/// Column change of a jump by steps (1 to 4): [steps - 1][target row is short][direction].
/// Each entry moves the hero half a spacing per row to its side.
constexpr int kColumnDelta[4][2][2] = {
    {{0, 1}, {-1, 0}},
    {{-1, 1}, {-1, 1}},
    {{-1, 2}, {-2, 1}},
    {{-2, 2}, {-2, 2}},
};

}  // namespace

LALogicUtil* LALogicUtil::getInstance() {
    static LALogicUtil* instance = new LALogicUtil();
    return instance;
}

Vec2 LALogicUtil::getCubePosition(int row, int column) const {
    float width = engine::director().visibleSize().width;
    float spacing = getCubeSpacing();
    // Centres the row on the screen: five cubes start 276 left of the middle, six start 345 left,
    // which gives the half-cube shift of 69.
    float x = width / 2 - float(getRowLength(row) - 1) * (spacing / 2) + float(column) * spacing;
    return {x, float(row) * getRowHeight() + kFirstRowY};
}

Vec2 LALogicUtil::getRolePosition(int row, int column) const {
    return getCubePosition(row, column) + Vec2{0, getFeetAbove()};
}

// Only the table lookup is clamped; the row and the stored steps keep the given value. From row 4,
// column 2, one step right reaches row 5, column 3.
LAPathData LALogicUtil::getNextPathData(const LAPathData& from, LADirection direction, int steps) const {
    int row = from.row + steps;
    int clamped = steps < 1 ? 1 : steps > 4 ? 4 : steps;
    int delta = kColumnDelta[clamped - 1][isLongRow(row) ? 0 : 1][int(direction)];
    return {row, from.column + delta, steps, direction};
}

// Undoes a one-row jump: from row 5, column 3, side 0 gives row 4, column 2, and side 1 gives
// column 3.
LAPathData LALogicUtil::getPrePathData(const LAPathData& cube, int side) const {
    int row = cube.row - 1;
    int column = cube.column - (side == 0 ? 1 : 0) + (isLongRow(row) ? 1 : 0);
    return {row, column, 1, LADirection(side)};
}

bool LALogicUtil::isInvalidPathData(const LAPathData& data) const {
    return data.column < 0 || data.column >= getRowLength(data.row);
}

bool LALogicUtil::isUnsavePathData(const LAPathData& data) const {
    return data.column <= 0 || data.column >= getRowLength(data.row) - 1;
}
