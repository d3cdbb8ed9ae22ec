// The OnePath generator: it marks the start and four blocked cells, one in each quarter of the
// board, and searches depth first, the neighbours shuffled, for a path from the start whose
// left-over cells form no group of three or more joined cells. It keeps its last result.
#pragma once

#include <cstddef>
#include <vector>

#include "Classes/scene/SceneBase/GLPos.h"

class OPLevelInfo;

class OnePathGenerator {
public:
    using Grid = std::vector<std::vector<bool>>;

    /// The one generator, made on first use and kept for the whole run.
    static OnePathGenerator* getInstance();

    void startGeneratorOnePath(const OPLevelInfo* level);
    /// Marks the four blocked cells.
    void initVisitedPoss();
    void dfsSearchPoss(GLPos pos, std::vector<GLPos>& path);
    /// Of the right length, and leaving the other cells in groups of one or two.
    bool isCorrectPath(const std::vector<GLPos>& path) const;
    /// Raises `longest` to the length of the longest chain of joined cells of `working`
    /// that runs on from `pos`, which is the `depth`-th of the chain.
    void getLinkedVisitedPossCount(const Grid& grid, Grid& working, GLPos pos, int depth, int& longest) const;

    /// Empty when no path passes.
    const std::vector<GLPos>& getResult() const { return result_; }
    const Grid& getMarks() const { return marks_; }
    bool isMarked(GLPos pos) const { return marks_[std::size_t(pos.row)][std::size_t(pos.column)]; }

private:
    OnePathGenerator() = default;

    bool inside(GLPos pos) const;
    void markBlocked(int rowBase, int rowRange, int columnBase, int columnRange, bool halvedRow,
                     bool halvedColumn);

    const OPLevelInfo* level_ = nullptr;  // not owned
    std::vector<GLPos> result_;
    Grid marks_;
};
