/*
 * Lays out the cells in one sprite batch and turns grid positions into cells or screen points. The
 * point and pitch functions are static and work from the visible size, so the hero and the
 * monsters place themselves without a grid object.
 */
#include "Classes/scene/TrueMan/TMGridGroup.h"

#include "Classes/scene/TrueMan/TMGridSprite.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;

}  // namespace

bool TMGridGroup::init() {
    auto* batch = engine::SpriteBatchNode::create("3.pvr.ccz", kBatchCapacity);
    addChild(batch);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            TMGridSprite* cell = TMGridSprite::create();
            cell->setPosition(getGridPoint({row, column}));
            batch->addChild(cell);
            cells_[size_t(row)][size_t(column)] = cell;
        }
    }
    return true;
}

// The bounds test comes first because a negative row cast to size_t would index far outside the
// array.
TMGridSprite* TMGridGroup::getGridSprite(GLPos pos) const {
    return contains(pos) ? cells_[size_t(pos.row)][size_t(pos.column)] : nullptr;
}

float TMGridGroup::getGridLength() {
    return engine::director().visibleSize().width / float(kSize);
}

// At width 1080 the pitch is about 154.3, so column 0 lies at 540 - 3 * 154.3 = 77 and column -1
// at -77, beyond the left edge.
engine::Vec2 TMGridGroup::getGridPoint(GLPos pos) {
    engine::Size window = engine::director().visibleSize();
    float pitch = getGridLength();
    return {window.width / 2 + float(pos.column - kCentre) * pitch,
            window.height / 2 + float(pos.row - kCentre) * pitch};
}
