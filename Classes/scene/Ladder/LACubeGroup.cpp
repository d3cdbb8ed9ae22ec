/*
 * Builds an endless climb from a fixed ring of cube rows: when the lowest row leaves the screen,
 * its cubes are placed again as the next row on top. Every new row first extends the guided path
 * by one step, then draws its holes around that step, applies the active props and last chooses a
 * cube for a prop. This order matters, because each stage reads what the one before has set. The
 * path's last entry and the run length carry the state from row to row.
 */
#include "Classes/scene/Ladder/LACubeGroup.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LAPropNode.h"
#include "Classes/scene/Ladder/LadderGameLayerBase.h"
#include "engine/input/NotificationCenter.h"

using namespace engine;

namespace {

constexpr int kStartColumn = 2;
constexpr int kLongestRun = 3;  // a run of the guided path longer than this may turn
constexpr int kCompleteAutoRows = 5;
constexpr int kCompleteManualRows = 1;

bool autoMode() {
    // Without a game layer the group behaves as in auto mode.
    return !LadderGameLayerBase::instance || LadderGameLayerBase::instance->getAutoMode();
}

/// One chance in four, from the two lowest bits.
bool oneInFour() {
    return (lrand48() & 3) == 0;
}

}  // namespace

bool LACubeGroup::init() {
    zOrder_ = 2147483646;
    runLength_ = 0;
    return true;
}

void LACubeGroup::initCubeArray() {
    for (int row = 0; row < kRingRows; ++row) {
        for (int column = 0; column < logic().getRowLength(row); ++column) {
            generateCubeSprite(row, column);
        }
        if (row > 0) {
            adjustLastPathDataAndCubeStatus(row);
            continue;
        }
        for (int column = 0; column < logic().getRowLength(row); ++column) {
            if (column != kStartColumn) {
                getCubeSprite(row, column)->setCubeStatus(LACubeStatus::Empty);
            }
        }
        // The path needs this first entry before row 1 is set up, because nextGuidedStep reads the
        // last one without checking for an empty list.
        guidedPath_.push_back({0, kStartColumn, 1, LADirection::Left});
    }
}

LACubeSprite* LACubeGroup::createCubeSprite() const {
    return LACubeSprite::create();
}

void LACubeGroup::generateCubeSprite(int row, int column) {
    LACubeSprite* cube = createCubeSprite();
    cube->setGlRow(row);
    cube->setColumnIndex(column);
    cube->setLocalZ(nextZOrder());
    cube->adjustCubeData(logic().getCubePosition(row, column), row < 1);
    addChild(cube);
    // Rows share a slot when their numbers differ by a multiple of the ring size; with a ring of
    // ten, rows 3, 13 and 23 would all use slot 3.
    cubes_[size_t(row % kRingRows)][size_t(column)] = cube;
}

LACubeSprite* LACubeGroup::getCubeSprite(int row, int column) const {
    if (row < 0 || column < 0 || column >= kMaxColumns) {
        return nullptr;
    }
    return cubes_[size_t(row % kRingRows)][size_t(column)];
}

int LACubeGroup::getFirstGlRow() const {
    // With a ring of ten and last row 12, the live rows would be 3 to 12.
    return getLastGlRow() - (kRingRows - 1);
}

bool LACubeGroup::isEmptyCube(const LAPathData& data) const {
    if (logic().isInvalidPathData(data)) {
        return true;
    }
    LACubeSprite* cube = getCubeSprite(data);
    // The slot may by now hold another row's cube, so the cube's own row number is compared; a
    // mismatch means the wanted cube is not there and counts as empty.
    return !cube || cube->getGlRow() != data.row || cube->getCubeStatus() == LACubeStatus::Empty;
}

void LACubeGroup::checkAndAdjustionCubesData() {
    // The next row falls in the same ring slot as the lowest live row, so this lookup finds the
    // cubes about to be reused. Column 0 stands for the whole row, and one call moves at most one
    // row.
    int row = getLastGlRow() + 1;
    LACubeSprite* lowest = getCubeSprite(row, 0);
    if (lowest && lowest->isLeavingScreen()) {
        adjustRowCubesPosition(row);
        adjustLastPathDataAndCubeStatus(row);
    }
}

void LACubeGroup::adjustRowCubesPosition(int row) {
    for (int column = 0; column < logic().getRowLength(row); ++column) {
        // No cube is created here, so a row must not be longer than the one that first filled its
        // slot.
        LACubeSprite* cube = getCubeSprite(row, column);
        cube->setLocalZ(nextZOrder());
        // An action left from the cube's old row would go on changing it after it has been placed
        // anew.
        cube->stopAllActions();
        cube->adjustCubeData(logic().getCubePosition(row, column), false);
        cube->setGlRow(row);
        cube->setColumnIndex(column);
    }
}

void LACubeGroup::adjustLastPathDataAndCubeStatus(int row) {
    LAPathData step = nextGuidedStep();
    guidedPath_.push_back(step);
    // Such a row starts wholly empty, even on the path. The step is recorded all the same, so the
    // next row can continue from it.
    if (LAFillNextRowPropNode::isActiveGlRow(row)) {
        for (int column = 0; column < logic().getRowLength(row); ++column) {
            getCubeSprite(row, column)->setCubeStatus(LACubeStatus::Empty);
        }
    } else {
        setRowStatuses(row, step.column);
    }
    dealWithActiveProps(row);
    // Comes last because it picks among the cubes that are still Normal after the statuses and
    // props have been applied.
    adjustRowCubeProps(row, step.column, row % kRingRows);
}

LAPathData LACubeGroup::nextGuidedStep() {
    const LAPathData last = guidedPath_.back();
    LAPathData left = logic().getNextPathData(last, LADirection::Left, 1);
    LAPathData right = logic().getNextPathData(last, LADirection::Right, 1);
    LAPathData chosen;
    if (logic().isUnsavePathData(left)) {
        // Right is taken without a check of its own, so the layout must never make both steps
        // unsafe at once.
        chosen = right;
    } else if (logic().isUnsavePathData(right)) {
        chosen = left;
    } else if (runLength_ <= kLongestRun) {
        // After a turn the counter is 1, and three more steps keep the direction until it reaches
        // 4. Only then does chance decide, so a run lasts at least four steps unless an unsafe
        // step forces a turn.
        chosen = last.direction == LADirection::Left ? left : right;
    } else {
        chosen = (lrand48() & 1) == 1 ? left : right;
    }
    runLength_ = chosen.direction == last.direction ? runLength_ + 1 : 1;
    return chosen;
}

void LACubeGroup::setRowStatuses(int row, int pathColumn) {
    int length = logic().getRowLength(row);
    std::vector<int> order(static_cast<size_t>(length));
    std::iota(order.begin(), order.end(), 0);
    // Shuffles the columns so that the limited number of holes is not always used up by the
    // leftmost ones.
    for (size_t i = 1; i < order.size(); ++i) {
        std::swap(order[i], order[size_t(lrand48()) % (i + 1)]);
    }
    int holes = 0;
    for (int column : order) {
        LACubeStatus status = LACubeStatus::Normal;
        // The path column is never made a hole here, and once the limit is reached the remaining
        // columns stay Normal.
        if (column != pathColumn && holes < getMaxHoles()) {
            status = randomStatus(row, column);
        }
        holes += status == LACubeStatus::Empty ? 1 : 0;
        LACubeSprite* cube = getCubeSprite(row, column);
        cube->setCubeStatus(status);
        cube->removePropSprite();
    }
}

LACubeStatus LACubeGroup::randomStatus(int row, int column) const {
    int length = logic().getRowLength(row);
    if (autoMode()) {
        if (row <= kCompleteAutoRows) {
            return LACubeStatus::Normal;
        }
        return oneInFour() ? LACubeStatus::Empty : LACubeStatus::Normal;
    }
    // Picks the middle of the row: column 2 for a length of 5, columns 1 and 2 for a length of 4.
    if (row <= kCompleteManualRows && (column == (length - 1) / 2 || column == length / 2)) {
        return LACubeStatus::Normal;
    }
    // The odds are the reverse of auto mode: three cubes in four come out empty, until
    // setRowStatuses reaches its limit of holes.
    return oneInFour() ? LACubeStatus::Normal : LACubeStatus::Empty;
}

void LACubeGroup::dealWithActiveProps(int row) {
    if (LAFillAllEmptyPropNode::isActiveGlRow(row)) {
        enAppearRowCubes(row, false);
    }
    // These checks are not exclusive; several props may act on the same row, one after the other.
    if (LARunAutoPropNode::isFilledNumberAfterEnd(row) && autoMode()) {
        enNormalRowCubes(row);
    }
    if (LARunAutoPropNode::isActiveGlRow(row)) {
        enGuidedPathCube(row);
    }
    Ref<LARowObject> payload(new LARowObject(row));
    payload->autorelease();
    // The event name is made from the row, so the message is meant for whoever listens for this
    // particular row.
    NotificationCenter::instance().post(LAPropController::lockEventName(row), payload.get());
}

void LACubeGroup::adjustRowCubeProps(int row, int pathColumn, int ringRow) {
    std::vector<int> open;
    for (int column = 0; column < logic().getRowLength(row); ++column) {
        LACubeSprite* cube = cubes_[size_t(ringRow)][size_t(column)];
        if (column != pathColumn && cube->getCubeStatus() == LACubeStatus::Normal) {
            open.push_back(column);
        }
        cube->removePropSprite();
    }
    int column = pathColumn;
    bool onPath = true;
    // In auto mode half of the rows try a cube off the path. With the path at column 2 and columns
    // 0, 2 and 3 Normal, the choice is 2 half the time and 0 or 3 a quarter each. Otherwise the
    // path column is used.
    if (autoMode() && (lrand48() & 1) == 0) {
        if (open.empty()) {
            // With no free cube beside the path the row goes without a prop instead of falling
            // back to the path.
            return;
        }
        column = open[size_t(lrand48()) % open.size()];
        onPath = false;
    }
    cubes_[size_t(ringRow)][size_t(column)]->resetPropSprite(row, column, onPath, false);
}
