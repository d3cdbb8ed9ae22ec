/*
 * Lays out rows of cells and renews them as the board sinks: when the lowest row has dropped far
 * enough, its cells leave the scene and a new row is added at the top. A row draws one direction
 * and one speed for all its cells, and a cell that wraps round calls back here, which is when
 * props are dealt. Row numbers are indexes into rows_, so passed rows keep their entries there.
 */
#include "Classes/scene/CrossGrids/CG2GridGroup.h"

#include <cstdlib>

#include "Classes/scene/CrossGrids/CG2GridSprite.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Vec2;

namespace {

constexpr float kNobodyNearer = 10000000;
constexpr float kRowToColumn = 1.2f;
constexpr int kColumnsAcross = 5;  // column distances across the window
constexpr int kMiddleColumn = 4;

float windowWidth() {
    return engine::director().visibleSize().width;
}

}  // namespace

float CG2GridGroup::unit() {
    return windowWidth() / kDesignWidth;
}

float CG2GridGroup::gridDistanceX() {
    return windowWidth() / kColumnsAcross;
}

// In a window 750 wide, columns are 150 apart and rows 180.
float CG2GridGroup::gridDistanceY() {
    return kRowToColumn * windowWidth() / kColumnsAcross;
}

bool CG2GridGroup::init() {
    addChild(engine::SpriteBatchNode::create("3.pvr.ccz", kBatchCapacity));
    rows_.clear();
    lowestRow_ = 0;
    for (int row = 0; row < kRowsShown; ++row) {
        generateLineGrids(row);
    }
    return true;
}

// Column 4 is the middle of the window. At a width of 750, column 2 lies at 375 - 300 = 75 and
// column 1 at -75, outside the left edge.
Vec2 CG2GridGroup::getGridPoint(GLPos pos) const {
    float x = windowWidth() / 2 + float(pos.column - kMiddleColumn) * gridDistanceX();
    return {x, float(pos.row) * gridDistanceY() + kRowZeroHeight};
}

CG2GridSprite* CG2GridGroup::getGridSprite(GLPos pos) const {
    if (pos.row < 0 || pos.row >= int(rows_.size()) || pos.column < 0 || pos.column >= kColumns) {
        return nullptr;
    }
    return rows_[size_t(pos.row)][size_t(pos.column)];
}

// The point must be in the group's own space, like the cells' positions. A row that does not exist
// fails the check and yields null; at equal distances the lower column wins.
CG2GridSprite* CG2GridGroup::getNearestGirdSprite(Vec2 point, int row) const {
    CG2GridSprite* nearest = nullptr;
    float best = kNobodyNearer;
    for (int column = 0; column < kColumns; ++column) {
        CG2GridSprite* cell = getGridSprite({row, column});
        if (!cell) {
            continue;
        }
        float distance = (cell->position() - point).length();
        if (distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    engine::check(nearest != nullptr, "getNearestGirdSprite");
    return nearest;
}

void CG2GridGroup::generateLineGrids(int row) {
    long direction = lrand48();
    long speedDraw = lrand48();
    const bool left = (direction & 1) != 0;
    // One speed for the whole row keeps its cells evenly spaced. A draw of 2^30, half the range,
    // gives kSlowest plus half of kSpeedSpread.
    const float speed = kSlowest + kSpeedSpread * float(double(speedDraw) / 2147483648.0);
    std::vector<engine::Ref<CG2GridSprite>> cells;
    for (int column = 0; column < kColumns; ++column) {
        CG2GridSprite* cell = CG2GridSprite::create();
        addChild(cell);
        cell->setPos({row, column});
        cell->setPosition(getGridPoint({row, column}));
        // Row 0 stands still, though it takes its two draws like the others.
        if (row > 0) {
            cell->runLevelRepeat(
                left, speed, [this](CG2GridSprite* back, bool towardsLeft) { wrapped(back, towardsLeft); });
        }
        cells.emplace_back(cell);
    }
    rows_.push_back(std::move(cells));
}

void CG2GridGroup::wrapped(CG2GridSprite* cell, bool left) {
    // The neighbour in the direction of travel came back just before this cell.
    CG2GridSprite* before = cell->getNearGridSprite(left ? GLDirection::Left : GLDirection::Right);
    // A prop on that neighbour rules out one here, so a wrapping cell does not get a prop right
    // behind another.
    if (before && before->getPropSprite()) {
        return;
    }
    if (lrand48() % kPropOdds == 0) {
        cell->addPropWithType(static_cast<CG2PropType>(lrand48() & 1));
    }
}

void CG2GridGroup::checkStatus() {
    CG2GridSprite* first = getGridSprite({lowestRow_, 0});
    // The first cell stands for its row, whose cells are laid out at one height. At most one row
    // is replaced per call.
    if (!first || first->worldPosition().y > kGoneHeight) {
        return;
    }
    for (const auto& cell : rows_[size_t(lowestRow_)]) {
        cell->removeFromParent();
    }
    ++lowestRow_;
    // The current size is the index the new row will get, which keeps row numbers and indexes
    // equal for getGridSprite.
    generateLineGrids(int(rows_.size()));
}

// Returns a row to its starting layout, without props and at rest. The actions stop before the
// cells are placed, as a running move would carry them off again.
void CG2GridGroup::adjustGridsForContinueWithRow(int row) {
    for (int column = 0; column < kColumns; ++column) {
        CG2GridSprite* cell = getGridSprite({row, column});
        if (!cell) {
            continue;
        }
        cell->stopAllActions();
        cell->removePropSprite();
        cell->setPosition(getGridPoint({row, column}));
    }
}
