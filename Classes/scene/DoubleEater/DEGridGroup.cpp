/*
 * Keeps a track of two-cell rows going by clearing the topmost live row when it has scrolled off
 * and appending one below, so the number of live rows stays the same. The cells are children of
 * the batch node, while rows_ holds plain pointers to them for lookup by row and column.
 */
#include "Classes/scene/DoubleEater/DEGridGroup.h"

#include <cstdlib>

#include "Classes/scene/DoubleEater/DEUnitGameBase.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool DEGridGroup::init(DEUnitGameBase* unit) {
    unit_ = unit;
    batch_ = engine::SpriteBatchNode::create("3.pvr.ccz", kBatchCapacity);
    addChild(batch_);
    rows_.clear();
    lowestRow_ = 0;
    lastPropRow_ = -1;
    return true;
}

engine::Vec2 DEGridGroup::getGridPoint(GLPos pos) const {
    const engine::Size size = window();
    // On a 1080 by 1920 window the columns lie at x 135 and 405, and row 0 at y 1320, row 3 at y
    // 720.
    return {size.width * 0.125f + size.width * 0.25f * float(pos.column),
            size.height - kTopLine - kRowSpacing * float(pos.row)};
}

DEGridSprite* DEGridGroup::getGridSprite(GLPos pos) const {
    if (pos.row < 0 || pos.row >= int(rows_.size()) || pos.column < 0) {
        return nullptr;
    }
    const std::vector<DEGridSprite*>& row = rows_[size_t(pos.row)];
    // A recycled row is an empty vector, so this size test is what turns it into null.
    return size_t(pos.column) < row.size() ? row[size_t(pos.column)] : nullptr;
}

void DEGridGroup::generateNewGridSprites(int row) {
    DEGridType types[2] = {DEGridType::Normal, DEGridType::Normal};
    // Starting at -1, lastPropRow_ does not hold back row 7. After a prop there, rows 8 and 9 stay
    // empty and row 10 is the next to get an even chance.
    if (row >= kPropFreeRows && row - lastPropRow_ >= kPropGap && (lrand48() & 1)) {
        lastPropRow_ = row;
        // The low bit plus 1 gives 1 or 2, so Chicken or Bone but not Normal. Only one column
        // receives it, so a row holds at most one prop.
        const auto type = DEGridType((lrand48() & 1) + 1);
        types[lrand48() % 2] = type;
    }
    std::vector<DEGridSprite*> cells;
    for (int column = 0; column < 2; ++column) {
        DEGridSprite* cell = DEGridSprite::create(types[column]);
        batch_->addChild(cell);
        cell->setPos({row, column});
        cell->setPosition(getGridPoint({row, column}));
        cell->showRoadStatus(column == unit_->getCurRoadIndex());
        cells.push_back(cell);
    }
    // The row lands at the index rows_.size(), so the row passed in must equal that size, or
    // lookups would find the wrong cells.
    rows_.push_back(cells);
}

void DEGridGroup::generateInitGridSPrites() {
    for (int row = 0; row < kInitRows; ++row) {
        generateNewGridSprites(row);
    }
}

void DEGridGroup::checkCubesPosition() {
    DEGridSprite* cell = getGridSprite({lowestRow_, 0});
    if (!cell) {
        return;
    }
    const float bottom = cell->getWorldPosition().y - cell->getFactSize(false).height / 2;
    // The lower edge must have passed the top of the window; column 0 answers for both cells,
    // which share one height.
    if (bottom > window().height) {
        removeGirdSprites(lowestRow_);
        ++lowestRow_;
        generateNewGridSprites(int(rows_.size()));
    }
}

void DEGridGroup::removeGirdSprites(int row) {
    if (row < 0 || row >= int(rows_.size())) {
        return;
    }
    for (DEGridSprite* cell : rows_[size_t(row)]) {
        cell->removeFromParent();
    }
    // Removal may destroy the cells, so their pointers are dropped at once, while the empty entry
    // keeps later indices unchanged.
    rows_[size_t(row)].clear();
}

void DEGridGroup::showRoadCubeGrids() {
    for (size_t row = size_t(lowestRow_); row < rows_.size(); ++row) {
        for (DEGridSprite* cell : rows_[row]) {
            cell->showRoadStatus(cell->getPos().column == unit_->getCurRoadIndex());
        }
    }
}

void DEGridGroup::clearGridSpritesToNormal(int first, int last) {
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < 2; ++column) {
            DEGridSprite* cell = getGridSprite({row, column});
            // The range is expected to hold live rows only; a missing cell trips the check and is
            // not touched.
            if (engine::check(cell != nullptr, "clearGridSpritesToNormal")) {
                cell->changeGridTypeToNormal();
            }
        }
    }
}
