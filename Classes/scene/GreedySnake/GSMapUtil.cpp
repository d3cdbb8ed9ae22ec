/*
 * Measures the grid from the visible canvas and answers questions about cells: where they are
 * drawn, which are hidden and which comes next or before in a direction. The shared instance is
 * measured on first use and keeps those sizes until reset() is called again. getNextPos() and
 * getPreviousPos() mirror each other, so a change to the wrapping in one must be matched in the
 * other.
 */
#include "Classes/scene/GreedySnake/GSMapUtil.h"

#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"

GSMapUtil* GSMapUtil::getInstance() {
    return singleton::firstUse<GSMapUtil>([] {
        auto* map = new GSMapUtil();
        map->reset();  // measured on the canvas of its first use
        return map;
    });
}

void GSMapUtil::reset() {
    const engine::Size canvas = engine::director().visibleSize();
    cellWidth_ = canvas.width / kColumns;
    // Rounds down to whole rows. A 1080 x 1920 canvas has cells 98.2 wide, so 19.55 becomes 19
    // rows.
    rows_ = cellWidth_ > 0 ? int(canvas.height / cellWidth_) : 1;
    if (rows_ < 1) {
        rows_ = 1;
    }
    // The height left over by the rounding is shared among the rows, so they fill the canvas
    // exactly: 1920 / 19 is about 101.1 per cell.
    cellHeight_ = canvas.height / float(rows_);
    height_ = canvas.height;
}

bool GSMapUtil::isHidden(GSPos pos) const {
    return pos.row == 0 || pos.row == rows_ + 1 || pos.column == 0 || pos.column == kColumns + 1;
}

engine::Vec2 GSMapUtil::getGridPoint(int row, int column) const {
    // Gives the cell's centre. Rows count downwards while y grows upwards, hence the subtraction
    // from the height; hidden cells come out just off the canvas.
    return {cellWidth_ / 2 + float(column - 1) * cellWidth_,
            height_ - cellHeight_ / 2 - float(row - 1) * cellHeight_};
}

GSPos GSMapUtil::getNextPos(const GSStep& step) const {
    GSPos pos = step.pos();
    switch (step.direction) {
        case Direction::Left:
            // Leaving at the left edge leads to the hidden column 12 on the far right, and the
            // next step goes to 11. The other directions wrap the same way: right from 11 goes to
            // 0, then 1.
            pos.column = pos.column == 1 ? kColumns + 1 : pos.column - 1;
            break;
        case Direction::Right:
            pos.column = pos.column == kColumns ? 0 : pos.column + 1;
            break;
        case Direction::Down:
            pos.row = pos.row == rows_ ? 0 : pos.row + 1;
            break;
        case Direction::Up:
            pos.row = pos.row == 1 ? rows_ + 1 : pos.row - 1;
            break;
    }
    return pos;
}

GSPos GSMapUtil::getPreviousPos(GSPos pos, Direction direction) const {
    switch (direction) {
        case Direction::Left:
            // Column 12 is entered leftwards from column 1, so the step back returns there; column
            // 11 goes back to the hidden 12.
            pos.column = pos.column == kColumns + 1 ? 1 : pos.column + 1;
            break;
        case Direction::Right:
            pos.column = pos.column == 0 ? kColumns : pos.column - 1;
            break;
        case Direction::Down:
            pos.row = pos.row == 0 ? rows_ : pos.row - 1;
            break;
        case Direction::Up:
            pos.row = pos.row == rows_ + 1 ? 1 : pos.row + 1;
            break;
    }
    return pos;
}

bool isReverseDirection(Direction a, Direction b) {
    auto vertical = [](Direction d) { return d == Direction::Up || d == Direction::Down; };
    // Two different directions on the same axis are opposites; equal ones are not.
    return a != b && vertical(a) == vertical(b);
}

Direction reverseOf(Direction direction) {
    switch (direction) {
        case Direction::Down:
            return Direction::Up;
        case Direction::Up:
            return Direction::Down;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            // Right leaves the switch and gets its answer from the final return.
            break;
    }
    return Direction::Left;
}
