/*
 * Fills the board by lighting every cell and then turning the cells of the generated path plain.
 * It reads the level through OnePathGameLayer::instance and the path from the generator, so both
 * must be ready before a group is created. Positions are worked out from the window and the level
 * on each call, not stored.
 */
#include "Classes/scene/OnePath/OPGridGroup.h"

#include "Classes/scene/OnePath/OPGridSprite.h"
#include "Classes/scene/OnePath/OPLevelInfo.h"
#include "Classes/scene/OnePath/OnePathGameLayer.h"
#include "Classes/scene/OnePath/OnePathGenerator.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;
constexpr float kSideMargins = 200, kTopBottomMargins = 400;

const OPLevelInfo& level() {
    return *OnePathGameLayer::instance->getCurLevelInfo();
}

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool OPGridGroup::init() {
    batch_ = engine::SpriteBatchNode::create("3.pvr.ccz", kBatchCapacity);
    addChild(batch_);
    initGridSprites();
    return true;
}

void OPGridGroup::initGridSprites() {
    for (int row = 0; row < level().rows && row < kMaxCells; ++row) {
        for (int column = 0; column < level().columns && column < kMaxCells; ++column) {
            OPGridSprite* cell = OPGridSprite::create();
            batch_->addChild(cell);
            cell->setPosition(getGridPoint({row, column}));
            // A new cell starts unvisited, so this really changes its picture. The start and the
            // blocked cells are not in the generator's result and stay lit, as does the whole
            // board when no path was found.
            cell->setVisited(true);
            cells_[size_t(row)][size_t(column)] = cell;
        }
    }
    for (GLPos pos : OnePathGenerator::getInstance()->getResult()) {
        if (OPGridSprite* cell = getGridSprite(pos)) {
            cell->setVisited(false);
        }
    }
}

float OPGridGroup::getGridLength() const {
    // On a window 1080 wide with 4 columns the pitch is (1080 - 200) / 4 = 220.
    return (window().width - kSideMargins) / float(level().columns);
}

float OPGridGroup::getGridHeight() const {
    return (window().height - kTopBottomMargins) / float(level().rows);
}

engine::Vec2 OPGridGroup::getGridPoint(GLPos pos) const {
    float across = getGridLength(), up = getGridHeight();
    // With that pitch of 220, column 0 stands 1.5 pitches left of the middle, at 540 - 330 = 210,
    // and column 3 at 870.
    return {window().width * 0.5f + float(1 - level().columns) * 0.5f * across + float(pos.column) * across,
            window().height * 0.5f + float(1 - level().rows) * 0.5f * up + float(pos.row) * up};
}

OPGridSprite* OPGridGroup::getGridSprite(GLPos pos) const {
    // This guards the array, not the level: a place inside the array but off the board gives null
    // too, so callers must test the result.
    if (pos.row < 0 || pos.column < 0 || pos.row >= kMaxCells || pos.column >= kMaxCells) {
        return nullptr;
    }
    return cells_[size_t(pos.row)][size_t(pos.column)];
}
