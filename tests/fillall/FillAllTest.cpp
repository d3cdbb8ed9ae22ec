// The FillAll game over the whole application: the level table, swipes, hops and their queue,
// the monsters' placing, the catching rules, the level change and its score.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FACubeLevelManager.h"
#include "Classes/scene/FillAll/FACubeSprite.h"
#include "Classes/scene/FillAll/FAEnemyGroup.h"
#include "Classes/scene/FillAll/FAEnemySprite.h"
#include "Classes/scene/FillAll/FALeadSprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "tests/support/GameEntry.h"

namespace {

using engine::Vec2;

// Starts the application, goes through the home scene into a running FillAll game and offers moves
// on it. The accessors ask the layer's static instance anew at each call, so pointers taken before
// a scene change should not be kept, and one run at a time can be alive.
class FillAllRun {
public:
    explicit FillAllRun(long seed = 1)
        : game(harness::gameOptions(1080, seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::FillAll);
        game.tap(540, 960);  // the card takes it and starts the game
        game.frames(2);
    }

    FillAllGameLayerBase* layer() const { return FillAllGameLayerBase::instance; }
    FALeadSprite* lead() const { return layer()->getLeadSprite(); }
    FACubeGroup* grid() const { return layer()->getCubeGroup(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    static SceneType type() { return SceneManager::getInstance()->getSceneType(); }

    void swipe(FADirection direction, float length = 200) {
        // Indexed by the direction's number, so the order left, up, right, down must match
        // FADirection. Each step gets its own frame, which makes a swipe three frames long.
        Vec2 by[] = {{-length, 0}, {0, length}, {length, 0}, {0, -length}};
        Vec2 to = Vec2{540, 960} + by[int(direction)];
        game.down(540, 960);
        game.frames(1);
        game.move(to.x, to.y);
        game.frames(1);
        game.up(to.x, to.y);
        game.frames(1);
    }
    /// The first hop towards the nearest unvisited tile.
    std::optional<FADirection> towardsUnvisited() const {
        GLPos from = lead()->getPos();
        // The same order as FADirection again, since the index is cast back to a direction. Rows
        // grow upwards and columns to the right.
        const GLPos steps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        // Breadth-first search: each entry holds a tile and the first hop that led towards it, -1
        // for the start. Two hops right from the start still carry "right", and the tile found
        // first is one with the fewest hops.
        std::deque<std::pair<GLPos, int>> open{{from, -1}};
        bool seen[10][10] = {};
        seen[from.row][from.column] = true;
        while (!open.empty()) {
            auto [pos, first] = open.front();
            open.pop_front();
            // The start has no first hop, so it is never the answer.
            if (first >= 0 && !grid()->getCube(pos)->getVisited()) {
                return FADirection(first);
            }
            for (int d = 0; d < 4; ++d) {
                GLPos next{pos.row + steps[d].row, pos.column + steps[d].column};
                // The grid is asked first, which keeps positions outside it from indexing the
                // array. Visited tiles may be crossed, so a hero surrounded by them still finds a
                // way out. Marking a tile when it is queued keeps it from being queued twice.
                if (grid()->isPosActive(next) && !seen[next.row][next.column]) {
                    seen[next.row][next.column] = true;
                    open.push_back({next, first < 0 ? d : first});
                }
            }
        }
        // No unvisited tile can be reached, which ends the loop in clearLevel.
        return std::nullopt;
    }
    /// Hops over every tile of the present level with its monsters taken away.
    void clearLevel() {
        layer()->getEnmeyGroup()->removeAllEnemys();
        while (auto direction = towardsUnvisited()) {
            swipe(*direction);
            // Time for the hop to land, so the next search starts from the new tile.
            game.seconds(0.25f);
        }
    }
    void waitForNextLevel() {
        // The bound of 400 frames keeps a level change that never ends from hanging the test; the
        // checks that follow would fail instead.
        for (int i = 0; i < 400 && layer()->getLevelChanging(); ++i) {
            game.frames(1);
        }
    }
    // Makes a fresh set of monsters and keeps the first. The others are parked off the grid, and
    // with their callbacks unscheduled none of them moves by itself: the kept one hops only when
    // the test tells it to. The group must yield at least one monster.
    FAEnemySprite* stillMonsterAt(GLPos pos) {
        FAEnemyGroup* group = layer()->getEnmeyGroup();
        group->generateNewEnemy();
        for (size_t i = 1; i < group->getEnemies().size(); ++i) {
            group->getEnemies()[i]->setPos({-5, -5});
            group->getEnemies()[i]->unscheduleAllCallbacks();
        }
        FAEnemySprite* monster = group->getEnemies()[0];
        monster->unscheduleAllCallbacks();
        monster->setPos(pos);
        return monster;
    }

    // Built before the application, which is then destroyed first, while the harness still stands.
    harness::Harness game;
    GameApplication application;
};

TEST(FillAllLevels, TableThenEightByEightGettingFaster) {
    FACubeLevelManager* levels = FACubeLevelManager::getInstance();
    ASSERT_EQ(levels->getTableSize(), 30);
    struct Case {
        int level, size, monsters;
        // Levels 1, 11 and 21 share size and monsters and differ only in the step: 1.0, 0.8, 0.6
        // s.
        float step;
    } cases[] = {{1, 4, 2, 1.0f},  {3, 5, 3, 1.0f},  {10, 7, 5, 1.0f},
                 {11, 4, 2, 0.8f}, {21, 4, 2, 0.6f}, {30, 7, 5, 0.6f}};
    for (const Case& c : cases) {
        FAData data = levels->getCubeLevel(c.level);
        EXPECT_EQ(data.rows, c.size) << c.level;
        EXPECT_EQ(data.columns, c.size) << c.level;
        EXPECT_EQ(data.monsters, c.monsters) << c.level;
        EXPECT_FLOAT_EQ(data.stepInterval, c.step) << c.level;
        EXPECT_EQ(data.holes, 0);
    }
    // Past the table the step shrinks by 0.01 s a level: 0.60 - 0.01 at level 31, 0.60 - 0.15 at
    // level 45. There it stops, as level 80 shows.
    EXPECT_FLOAT_EQ(levels->getCubeLevel(31).stepInterval, 0.59f);
    EXPECT_FLOAT_EQ(levels->getCubeLevel(45).stepInterval, 0.45f);
    EXPECT_FLOAT_EQ(levels->getCubeLevel(80).stepInterval, 0.45f);
    FAData late = levels->getCubeLevel(31);
    EXPECT_EQ(late.rows, 8);
    // Either number of monsters is accepted for this level.
    EXPECT_TRUE(late.monsters == 4 || late.monsters == 5);
}

TEST(FillAllSwipe, DirectionsByAngle) {
    struct Case {
        Vec2 to;
        FADirection expected;
    } cases[] = {
        {{10, 0}, FADirection::Right},   {{10, 9.9f}, FADirection::Right},  {{10, 10.1f}, FADirection::Up},
        {{-10, 10.1f}, FADirection::Up}, {{-10, 9.9f}, FADirection::Left},  {{-10, -9.9f}, FADirection::Left},
        {{0, -10}, FADirection::Down},   {{10, -9.9f}, FADirection::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillAllGameLayerBase::getSwipeDirection({0, 0}, c.to), c.expected)
            << c.to.x << "," << c.to.y;
    }
}

TEST(FillAllHops, StartOnTheEdgeShortSwipesRefusedHopsAndAQueue) {
    FillAllRun run;
    // With no monsters about, nothing can catch the hero during the waits.
    run.layer()->getEnmeyGroup()->removeAllEnemys();
    GLPos start = run.lead()->getPos();
    EXPECT_TRUE(start.row == 0 || start.column == 0) << "level 1 starts on the bottom row or the left column";
    EXPECT_TRUE(run.grid()->getCube(start)->getVisited());
    run.swipe(FADirection::Up, 19);
    run.game.seconds(0.3f);
    EXPECT_EQ(run.lead()->getPos(), start) << "too short a swipe";
    // Points out over the edge the hero stands on. In the corner both edges would do, and the row
    // decides; the choice of the inward direction below follows the same test.
    FADirection off = start.row == 0 ? FADirection::Down : FADirection::Left;
    run.swipe(off);
    EXPECT_FALSE(run.lead()->getJumping()) << "no hop off the grid";
    // Two swipes during one hop follow it one after the other.
    FADirection in = start.row == 0 ? FADirection::Up : FADirection::Right;
    // The first swipe starts a hop and the next two arrive before it lands, so two wait in the
    // queue.
    run.swipe(in);
    run.swipe(in);
    run.swipe(in);
    EXPECT_EQ(run.lead()->getQueue().size(), 2u);
    run.game.seconds(0.7f);
    // Level 1 is 4 by 4, so three hops from index 0 end on the opposite edge at index 3.
    GLPos end = start.row == 0 ? GLPos{3, start.column} : GLPos{start.row, 3};
    EXPECT_EQ(run.lead()->getPos(), end);
    // 16 tiles less the start and the three hopped on.
    EXPECT_EQ(run.grid()->countUnvisited(), 12);
    EXPECT_NE(run.lead()->getRidingCube(), nullptr);
}

TEST(FillAllLevels, ClearingThreeLevelsScoresSixAndPlacesMonstersApart) {
    FillAllRun run(7);
    // Taken once the game has started, so errors logged while loading do not count against the
    // levels.
    int errors = engine::errorCount();
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(run.layer()->getCurLevel(), level);
        run.clearLevel();
        // Read before the wait, while the cleared level is still the present one.
        EXPECT_TRUE(run.lead()->getPassed());
        run.waitForNextLevel();
    }
    EXPECT_EQ(run.score(), 6);
    // Three levels are cleared, so the grid and the monsters checked here are those of level 4.
    EXPECT_EQ(run.grid()->getRows(), 6);
    const auto& monsters = run.layer()->getEnmeyGroup()->getEnemies();
    ASSERT_EQ(monsters.size(), 2u);
    GLPos lead = run.lead()->getPos();
    for (const FAEnemySprite* monster : monsters) {
        GLPos pos = monster->getPos();
        // More than one row or one column away, so even diagonal neighbours fail: with the hero at
        // (0, 2), a monster at (1, 3) is too near and one at (0, 4) is not.
        EXPECT_TRUE(std::abs(pos.row - lead.row) > 1 || std::abs(pos.column - lead.column) > 1);
    }
    EXPECT_FALSE(monsters[0]->getPos() == monsters[1]->getPos());
    EXPECT_EQ(run.type(), SceneType::Game);
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(FillAllCatching, AMonsterKillsOnlyOnItsLanding) {
    FillAllRun run;
    GLPos start = run.lead()->getPos();
    // Two tiles along the hero's own edge, towards the side with room on the 4 by 4 grid: from
    // column 1 to 3, from column 3 to 1. The mean of the two positions is then exactly the tile
    // between.
    GLPos two = start.row == 0 ? GLPos{0, start.column + (start.column < 2 ? 2 : -2)}
                               : GLPos{start.row + (start.row < 2 ? 2 : -2), 0};
    GLPos between{(start.row + two.row) / 2, (start.column + two.column) / 2};
    FAEnemySprite* monster = run.stillMonsterAt(two);
    run.game.frames(2);
    // The monster hops towards the hero and stops one tile away: no box meets.
    if (two.row == between.row) {
        two.column > between.column ? monster->jumpLeft() : monster->jumpRight();
    } else {
        two.row > between.row ? monster->jumpDown() : monster->jumpUp();
    }
    // Long enough for the hop to end and for the monster to stand beside the hero for a while.
    run.game.seconds(0.5f);
    EXPECT_FALSE(run.lead()->getDead());
    // Onto the hero's tile: safe in the air, caught on landing.
    GLPos at = monster->getPos();
    if (at.row == start.row) {
        at.column > start.column ? monster->jumpLeft() : monster->jumpRight();
    } else {
        at.row > start.row ? monster->jumpDown() : monster->jumpUp();
    }
    run.game.seconds(0.15f);
    EXPECT_FALSE(run.lead()->getDead()) << "a hopping monster does not catch";
    // 0.25 s after its start the hop has landed.
    run.game.seconds(0.1f);
    EXPECT_TRUE(run.lead()->getDead());
    // Waits at most 120 frames for the scene to change. The loop asks only for the scene type and
    // does not touch the layer, which may go with its scene.
    for (int i = 0; i < 120 && run.type() == SceneType::Game; ++i) {
        run.game.frames(1);
    }
    EXPECT_EQ(run.type(), SceneType::GameOver);
}

TEST(FillAllCatching, SwappingCellsInTheAirKills) {
    FillAllRun run;
    GLPos start = run.lead()->getPos();
    FADirection towards = start.row == 0 ? FADirection::Up : FADirection::Right;
    GLPos next = start.row == 0 ? GLPos{1, start.column} : GLPos{start.row, 1};
    FAEnemySprite* monster = run.stillMonsterAt(next);
    run.game.frames(1);
    // Called directly and not through a swipe, which takes three frames: both hops must start in
    // the same frame to cross halfway.
    run.lead()->leadJump(towards);
    // The opposite of the hero's direction. Each heads for the tile the other is leaving, so a
    // check on landing alone would find them on different tiles and miss the catch.
    start.row == 0 ? monster->jumpDown() : monster->jumpLeft();
    run.game.seconds(0.2f);
    EXPECT_TRUE(run.lead()->getDead());
}

}  // namespace
