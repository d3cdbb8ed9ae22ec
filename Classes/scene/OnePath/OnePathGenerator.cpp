/*
 * Finds a random path by backtracking. marks_ holds the start, the blocked cells and the path
 * being tried, while a non-empty result_ tells every level of the recursion to stop. Each
 * extension of the path is tested by isCorrectPath, which measures how the cells left over hang
 * together. If every branch fails, result_ stays empty.
 */
#include "Classes/scene/OnePath/OnePathGenerator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "Classes/scene/OnePath/OPLevelInfo.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

namespace {

/// Left, up, right, down: the order in which neighbours are listed.
std::array<GLPos, 4> neighbours(GLPos pos) {
    return {GLPos{pos.row, pos.column - 1}, GLPos{pos.row + 1, pos.column}, GLPos{pos.row, pos.column + 1},
            GLPos{pos.row - 1, pos.column}};
}

}  // namespace

OnePathGenerator* OnePathGenerator::getInstance() {
    return singleton::firstUse<OnePathGenerator>([] { return new OnePathGenerator(); });
}

bool OnePathGenerator::inside(GLPos pos) const {
    return pos.row >= 0 && pos.column >= 0 && pos.row < level_->rows && pos.column < level_->columns;
}

void OnePathGenerator::startGeneratorOnePath(const OPLevelInfo* level) {
    // Only the pointer is kept, so the level must outlive any later use of the search.
    level_ = level;
    // Must be emptied first, since dfsSearchPoss returns at once when a result exists.
    result_.clear();
    marks_.assign(size_t(level->rows), std::vector<bool>(size_t(level->columns), false));
    // Marked before the blocked cells are drawn, so none lands on the start and the path cannot
    // cross it.
    marks_[size_t(level->startRow)][size_t(level->startColumn)] = true;
    initVisitedPoss();
    std::vector<GLPos> path;
    dfsSearchPoss({level->startRow, level->startColumn}, path);
}

void OnePathGenerator::markBlocked(int rowBase, int rowRange, int columnBase, int columnRange, bool halvedRow,
                                   bool halvedColumn) {
    GLPos pos;
    do {
        long r = lrand48();
        // Halving after the remainder keeps to the lower half: a range of 6 gives 0 to 5, then 0
        // to 2. The draw repeats until it hits an unmarked cell, so the region needs at least one
        // free cell and a range above zero.
        pos.row = rowBase + (halvedRow ? int(r % rowRange) / 2 : int(r % rowRange));
        r = lrand48();
        pos.column = columnBase + (halvedColumn ? int(r % columnRange) / 2 : int(r % columnRange));
    } while (isMarked(pos));
    marks_[size_t(pos.row)][size_t(pos.column)] = true;
}

void OnePathGenerator::initVisitedPoss() {
    int rows = level_->rows, columns = level_->columns;
    // On the 6 x 4 board these are 3 and 2, so each quarter is 3 rows by 2 columns. Of its 6 cells
    // at most the start is already marked, so the draws can end.
    int upper = (rows + 1) / 2, right = (columns + 1) / 2;
    markBlocked(0, rows, 0, columns, true, true);
    markBlocked(upper, rows / 2, 0, columns, false, true);
    markBlocked(0, rows / 2, right, columns / 2, false, false);
    markBlocked(upper, rows / 2, right, columns / 2, false, false);
}

void OnePathGenerator::dfsSearchPoss(GLPos pos, std::vector<GLPos>& path) {
    if (!result_.empty()) {
        return;
    }
    std::array<GLPos, 4> next = neighbours(pos);
    // Shuffles in place by swapping each entry with a random one at or before it, which varies the
    // path from run to run.
    for (size_t k = 1; k < next.size(); ++k) {
        size_t j = size_t(lrand48()) % (k + 1);
        if (j != k) {
            std::swap(next[k], next[j]);
        }
    }
    for (GLPos n : next) {
        if (!inside(n) || isMarked(n)) {
            continue;
        }
        marks_[size_t(n.row)][size_t(n.column)] = true;
        // The start itself is never pushed, so the path's length counts only the cells after it.
        path.push_back(n);
        // Tested before going deeper, so a branch ends at the first length that passes.
        if (isCorrectPath(path)) {
            result_ = path;
            return;
        }
        dfsSearchPoss(n, path);
        if (!result_.empty()) {
            return;
        }
        // A dead end undoes the mark and the step together, leaving both as they were for the next
        // neighbour. On success neither is undone, so marks_ still shows the found path.
        marks_[size_t(n.row)][size_t(n.column)] = false;
        path.pop_back();
    }
}

bool OnePathGenerator::isCorrectPath(const std::vector<GLPos>& path) const {
    int length = int(path.size());
    // The 6 x 4 board has 24 cells, less the start and four blocked ones, so a path can hold at
    // most 19.
    if (length < level_->minLength || length > level_->maxLength) {
        return false;
    }
    // The start and the blocked cells count as off the path too.
    Grid offPath(size_t(level_->rows), std::vector<bool>(size_t(level_->columns), true));
    for (GLPos p : path) {
        offPath[size_t(p.row)][size_t(p.column)] = false;
    }
    int longest = 1;
    for (int row = 0; row < level_->rows; ++row) {
        for (int column = 0; column < level_->columns; ++column) {
            if (offPath[size_t(row)][size_t(column)]) {
                // Each chain starts from a fresh copy with its own first cell removed, so that it
                // cannot come back to it.
                Grid working = offPath;
                working[size_t(row)][size_t(column)] = false;
                getLinkedVisitedPossCount(offPath, working, {row, column}, 1, longest);
            }
        }
    }
    engine::logDebug("$ maxcount:{}", longest);
    // Any joined group of three or more cells contains a chain of three, so this limit leaves only
    // single cells and pairs.
    return longest < 3;
}

void OnePathGenerator::getLinkedVisitedPossCount(const Grid& grid, Grid& working, GLPos pos, int depth,
                                                 int& longest) const {
    for (GLPos n : neighbours(pos)) {
        if (!inside(n) || !working[size_t(n.row)][size_t(n.column)]) {
            continue;
        }
        longest = std::max(longest, depth + 1);
        working[size_t(n.row)][size_t(n.column)] = false;
        getLinkedVisitedPossCount(grid, working, n, depth + 1, longest);
        // Put back so that other chains can use the cell. This measures the longest chain and not
        // the group's size: a plus of five cells gives 3.
        working[size_t(n.row)][size_t(n.column)] = true;
    }
}
