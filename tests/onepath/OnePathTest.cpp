// The OnePath board built directly in a plain scene, as nothing in the game builds it: the
// level, the board's geometry, the path test and the generator's path, blocked cells and board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "Classes/GameApplication.h"
#include "Classes/scene/OnePath/OPGridGroup.h"
#include "Classes/scene/OnePath/OPGridSprite.h"
#include "Classes/scene/OnePath/OPLevelInfo.h"
#include "Classes/scene/OnePath/OnePathGameLayer.h"
#include "Classes/scene/OnePath/OnePathGenerator.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

// Seeds whose board has a passing path, and one whose board has none (found by drawing).
constexpr long kPathSeed = 6;
constexpr long kNoPathSeed = 1;

class OnePathBoard {
public:
    OnePathBoard() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::switchTo(game, SceneType::Home);
        game.frames(2);
        // Counted after the launch, so that the tests compare only errors raised while a board is
        // built or used.
        errors = engine::errorCount();
    }
    /// A plain scene holding a new board, its draws starting from `seed`.
    OnePathGameLayer* build(long seed) {
        // Seeded right before the layer is created, so that the level and the board draw from a
        // known sequence. An extra or reordered draw in the game changes which seeds give a path,
        // and kPathSeed and kNoPathSeed would have to be found again.
        srand48(seed);
        engine::Scene* scene = engine::Scene::create();
        layer = OnePathGameLayer::create();
        scene->addChild(layer);
        engine::director().replaceScene(scene);
        game.frames(2);
        return layer;
    }
    // The generator is a single shared object, so its result and marks belong to its latest run,
    // not to a particular board.
    OnePathGenerator& generator() const { return *OnePathGenerator::getInstance(); }
    // A cell shows lit when its sprite counts as visited; 24 means the whole board of 6 rows by 4
    // columns.
    int litCells() const {
        int lit = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 4; ++column) {
                lit += layer->getGridGroup()->getGridSprite({row, column})->getVisited() ? 1 : 0;
            }
        }
        return lit;
    }

    harness::Harness game;
    GameApplication application;
    OnePathGameLayer* layer = nullptr;
    int errors = 0;
};

bool adjacent(GLPos a, GLPos b) {
    // Only a shared side counts: diagonal neighbours give 2 and a cell with itself gives 0.
    return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

/// A path of every cell but `off`, in no particular order: the test reads only which cells.
std::vector<GLPos> allBut(std::initializer_list<GLPos> off) {
    std::vector<GLPos> path;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            GLPos p{row, column};
            if (std::find(off.begin(), off.end(), p) == off.end()) {
                path.push_back(p);
            }
        }
    }
    return path;
}

TEST(OnePathLevel, EveryLevelIsTheSameBoard) {
    engine::Ref<OPLevelInfo> level = engine::create<OPLevelInfo>();
    for (int number : {1, 7}) {
        level->refreshWithLevel(number);
        EXPECT_EQ(level->rows, 6);
        EXPECT_EQ(level->columns, 4);
        EXPECT_EQ(level->minLength, 15);
        EXPECT_EQ(level->maxLength, 20);
        // The start is checked only for lying on the board, as it may differ from one refresh to
        // the next.
        EXPECT_TRUE(level->startRow >= 0 && level->startRow < 6);
        EXPECT_TRUE(level->startColumn >= 0 && level->startColumn < 4);
    }
}

TEST(OnePathBoard, CentredCellsOfOneWidth) {
    OnePathBoard board;
    OnePathGameLayer* layer = board.build(kPathSeed);
    OPGridGroup* grid = layer->getGridGroup();
    EXPECT_FLOAT_EQ(grid->getGridLength(), 220);
    EXPECT_NEAR(grid->getGridHeight(), 253.333f, 0.001f);
    // Columns run from 210 to 210 + 3 * 220 = 870, whose middle is 540. Rows run from 326.667 to
    // 326.667 + 5 * 253.333 = 1593.333, whose middle is 960. Both are the middle of a 1080 by 1920
    // screen.
    EXPECT_NEAR(grid->getGridPoint({0, 0}).x, 210, 0.001f);
    EXPECT_NEAR(grid->getGridPoint({0, 0}).y, 326.667f, 0.001f);
    EXPECT_NEAR(grid->getGridPoint({5, 3}).x, 870, 0.001f);
    EXPECT_NEAR(grid->getGridPoint({5, 3}).y, 1593.333f, 0.001f);
    // The third cell is on the path and shows plain, so both pictures must be scaled to the same
    // width.
    for (GLPos pos : {GLPos{0, 0}, GLPos{5, 3}, board.generator().getResult().front()}) {
        OPGridSprite* cell = grid->getGridSprite(pos);
        EXPECT_NEAR(cell->boundingBox().size.width, 150, 0.01f) << "lit or plain";
        EXPECT_EQ(cell->position(), grid->getGridPoint(pos));
    }
    EXPECT_EQ(layer->getScoreNode(), nullptr);
    EXPECT_EQ(layer->getGuideLayer(), nullptr);
    EXPECT_EQ(engine::errorCount(), board.errors);
}

TEST(OnePathTest, LengthAndNoThreeJoinedCellsLeftOver) {
    OnePathBoard board;
    board.build(kPathSeed);
    const OnePathGenerator& generator = board.generator();
    // Nine cells left over, none of them joined: a path of 15 passes.
    std::vector<GLPos> apart =
        allBut({{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {3, 1}, {3, 3}, {4, 0}, {5, 1}});
    ASSERT_EQ(apart.size(), 15u);
    EXPECT_TRUE(generator.isCorrectPath(apart));
    // Each case breaks or keeps one rule. The 14-cell path also leaves out {5, 3}, which joins no
    // other cell left out, so it fails on its length alone. The L shows that three cells joined
    // round a corner count like three in a line, while a pair is allowed.
    struct Case {
        std::vector<GLPos> path;
        bool passes;
        const char* what;
    } cases[] = {
        {std::vector<GLPos>(apart.begin(), apart.end() - 1), false, "14 cells"},
        {allBut({{0, 0}, {0, 1}, {0, 3}, {1, 2}, {2, 0}, {3, 1}, {3, 3}, {4, 0}, {5, 1}}), true, "a pair"},
        {allBut({{0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 0}, {3, 1}, {3, 3}, {4, 0}, {5, 1}}), false,
         "three in a row"},
        {allBut({{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {3, 1}, {4, 1}, {4, 2}, {5, 0}}), false, "an L"},
        {allBut({{5, 3}, {4, 3}, {3, 3}, {0, 0}}), false, "20 cells, three joined in a column"},
        {allBut({{5, 3}, {4, 3}, {2, 3}, {0, 0}}), true, "20 cells"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generator.isCorrectPath(c.path), c.passes) << c.what;
    }
}

TEST(OnePathGenerator, APathFromTheStartAroundFourBlockedCells) {
    OnePathBoard board;
    OnePathGameLayer* layer = board.build(kPathSeed);
    const OPLevelInfo& level = *layer->getCurLevelInfo();
    const OnePathGenerator& generator = board.generator();
    const std::vector<GLPos>& path = generator.getResult();
    ASSERT_FALSE(path.empty()) << "the seed is known to give a path";
    // The start and the four blocked cells are never on the path, so 24 - 5 = 19 is the longest
    // one possible, though the level allows 20.
    EXPECT_TRUE(path.size() >= 15 && path.size() <= 19);
    GLPos start{level.startRow, level.startColumn};
    // The path leaves out the start itself and begins on a cell beside it.
    EXPECT_TRUE(adjacent(start, path.front()));
    std::set<std::pair<int, int>> cells;
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(i == 0 || adjacent(path[i - 1], path[i])) << i;
        // The second member of what insert returns is false for a cell already in the set, so a
        // path crossing itself fails here.
        EXPECT_TRUE(cells.insert({path[i].row, path[i].column}).second) << "a cell twice";
        EXPECT_FALSE(path[i] == start);
        EXPECT_TRUE(generator.isMarked(path[i]));
        EXPECT_FALSE(layer->getGridGroup()->getGridSprite(path[i])->getVisited()) << "the path shows plain";
    }
    EXPECT_TRUE(generator.isCorrectPath(path));
    // Whatever is not on the path stays lit: the start, the blocked cells and those the path left
    // over. A path of 15 leaves 9 lit.
    EXPECT_EQ(board.litCells(), 24 - int(path.size()));
    EXPECT_TRUE(layer->getGridGroup()->getGridSprite(start)->getVisited());
    EXPECT_EQ(engine::errorCount(), board.errors);
}

TEST(OnePathGenerator, BlockedCellsOneToAQuarterAndNoPathLeavesAllLit) {
    OnePathBoard board;
    OnePathGameLayer* layer = board.build(kNoPathSeed);
    EXPECT_TRUE(board.generator().getResult().empty());
    EXPECT_EQ(board.litCells(), 24);
    // With no path found, the marks are the start and the four blocked cells alone.
    for (long seed = 1; seed <= 30; ++seed) {
        srand48(seed);
        // Draws a new start from the fresh seed before the generator runs, so the start and the
        // blocked cells both change with the seed.
        layer->getCurLevelInfo()->refreshWithLevel(1);
        board.generator().startGeneratorOnePath(layer->getCurLevelInfo());
        // The cells of a found path are marked too, so only runs without one let the blocked cells
        // be counted.
        if (!board.generator().getResult().empty()) {
            continue;
        }
        std::set<int> quarters;
        int marked = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 4; ++column) {
                bool start = row == layer->getCurLevelInfo()->startRow &&
                             column == layer->getCurLevelInfo()->startColumn;
                // The start is marked as well and would otherwise count as a fifth cell in one of
                // the quarters.
                if (board.generator().isMarked({row, column}) && !start) {
                    ++marked;
                    // Numbers the quarters 0 to 3: the upper half of the row numbers adds 2 and
                    // the upper half of the columns adds 1, so row 4, column 1 is quarter 2. Four
                    // marks in four different quarters means one in each.
                    quarters.insert((row >= 3 ? 2 : 0) + (column >= 2 ? 1 : 0));
                }
            }
        }
        EXPECT_EQ(marked, 4) << seed;
        EXPECT_EQ(quarters.size(), 4u) << seed;
    }
}

}  // namespace
