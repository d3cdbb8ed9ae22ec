// The TrueMan game over the whole application: the monsters' paths, the hops and their score,
// the waves, both ways to be caught, and the revive.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/TrueMan/TMEnemyGroup.h"
#include "Classes/scene/TrueMan/TMEnemySprite.h"
#include "Classes/scene/TrueMan/TMGridGroup.h"
#include "Classes/scene/TrueMan/TMGridSprite.h"
#include "Classes/scene/TrueMan/TMPlayerSprite.h"
#include "Classes/scene/TrueMan/TrueManGameLayer.h"
#include "engine/core/Log.h"
#include "tests/support/GameEntry.h"

namespace {

constexpr int kHopFrames = 24;  // 0.4 s

// Launches the whole application, goes through home into the game and stops with the card still
// up, so a test can look at the board before start() sets it going. The accessors ask the layer
// afresh at each call instead of keeping pointers, which is why hero() is right even after a
// revive has replaced the hero.
class TrueManRun {
public:
    // The error count is read last, after launch and entry, so a test that compares with it judges
    // only what was logged during its own play.
    explicit TrueManRun(long seed = 1, int width = 1080)
        : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::TrueMan);
        errors = engine::errorCount();
    }
    void start() {
        game.tap(540, 960);  // the card takes it and starts the game
    }

    TrueManGameLayer* layer() const { return TrueManGameLayer::instance; }
    TMPlayerSprite* hero() const { return layer()->getPlayerSprite(); }
    TMEnemyGroup* enemies() const { return layer()->getEnmeyGroup(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    // Null when the wave has no such monster. The tests use the result unchecked, so they must ask
    // while the wave is still there.
    TMEnemySprite* monster(size_t i = 0) const {
        const auto& children = enemies()->children();
        return i < children.size() ? dynamic_cast<TMEnemySprite*>(children[i]) : nullptr;
    }
    // A frame runs after the press and after the move, so the game sees the gesture unfold over
    // time and not as one lump. None runs after the release: the caller decides how long to wait.
    void swipe(float dx, float dy) {
        game.down(540, 960);
        game.frames(1);
        game.move(540 + dx, 960 + dy);
        game.frames(1);
        game.up(540 + dx, 960 + dy);
    }
    /// Runs until the first monster begins a new hop.
    void untilMonsterHops() {
        // Needs a living first monster all the way through. The wait is capped at 26 frames, one
        // hop and two to spare, so a monster that stands still cannot hang the test; in that case
        // it returns with the index unchanged.
        int index = monster()->getIndex();
        for (int i = 0; i < kHopFrames + 2 && monster()->getIndex() == index; ++i) {
            game.frames(1);
        }
    }

    harness::Harness game;
    GameApplication application;
    int errors = 0;
};

// The neighbouring cell, with rows counted upwards: Down from {3, 3} is {2, 3}. None would fall
// into the default and count as Down, so it must not be asked about the first step of a path,
// which has no direction.
GLPos stepOf(GLPos pos, GLDirection direction) {
    switch (direction) {
        case GLDirection::Left:
            return {pos.row, pos.column - 1};
        case GLDirection::Up:
            return {pos.row + 1, pos.column};
        case GLDirection::Right:
            return {pos.row, pos.column + 1};
        default:
            return {pos.row - 1, pos.column};
    }
}

// Works on the path generator alone, with no application running. Each seed restarts the random
// sequence, so a failure can be repeated from its seed.
TEST(TrueManPaths, EachSlotCrossesThroughTheCentreAndLeavesMirrored) {
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        for (int slot = 0; slot < TMEnemySprite::kSlots; ++slot) {
            std::vector<TMStepInfo> path = TMEnemySprite::generateStepPaths(slot);
            ASSERT_GE(path.size(), 3u);
            // The first entry is the start cell and not a hop: 11 entries make 10 hops, and entry
            // 5 is the centre.
            size_t hops = path.size() - 1;
            // Even slots start off the grid, 4 cells from the centre one way and 1 to 3 the other,
            // so the way in takes 5 to 7 hops and the whole path twice that. From {-1, 0} it is 4
            // rows and 3 columns, 14 in all. Odd slots may start level with the centre and need
            // only 8, so they are not held to this list.
            if (slot % 2 == 0) {
                EXPECT_TRUE(hops == 10 || hops == 12 || hops == 14) << slot << " " << hops;
            }
            EXPECT_EQ(path.front().direction, GLDirection::None);
            EXPECT_EQ(path[hops / 2].pos(), (GLPos{3, 3})) << "the middle hop reaches the centre";
            // The exit is the start reflected through {3, 3}: a monster from {-1, 0} leaves at {7,
            // 6}.
            EXPECT_EQ(path.back().pos(), (GLPos{6 - path[0].row, 6 - path[0].column}));
            for (size_t i = 1; i < path.size(); ++i) {
                // A step's direction is that of the hop that led to its cell, so it is checked
                // from the cell before.
                EXPECT_EQ(stepOf(path[i - 1].pos(), path[i].direction), path[i].pos()) << slot << " " << i;
                bool inside = TMGridGroup::contains(path[i].pos());
                EXPECT_EQ(inside, i + 1 < path.size()) << "only the ends lie off the grid";
            }
            // On the way in, never away from the centre in either coordinate.
            for (size_t i = 1; i <= hops / 2; ++i) {
                EXPECT_LE(std::abs(path[i].row - 3), std::abs(path[i - 1].row - 3));
                EXPECT_LE(std::abs(path[i].column - 3), std::abs(path[i - 1].column - 3));
            }
        }
    }
    srand48(3);
    struct Case {
        int slot;
        GLPos start;
    } starts[] = {{0, {-1, 0}}, {1, {-1, 3}}, {2, {7, 0}}, {3, {7, 3}},
                  {4, {0, -1}}, {5, {3, -1}}, {6, {0, 7}}, {7, {3, 7}}};
    for (const Case& c : starts) {
        EXPECT_EQ(TMEnemySprite::startStep(c.slot, 12).pos(), c.start) << c.slot;  // 12 mod 3 = 12 mod 4 = 0
    }
    // An odd slot counts from the middle with the number mod 4: 11 mod 4 = 3, and 3 + 3 gives row
    // 6.
    EXPECT_EQ(TMEnemySprite::startStep(7, 11).pos(), (GLPos{6, 7}));
}

TEST(TrueManHops, EveryLandingScoresAndTheEdgeMakesAHopInPlace) {
    TrueManRun run;
    TMGridGroup* grid = run.layer()->getGridGroup();
    ASSERT_NE(grid->getGridSprite({3, 3})->getShadow(), nullptr) << "the hero's shadow before the start";
    EXPECT_FLOAT_EQ(TMGridGroup::getGridLength(), 1080.f / 7);
    EXPECT_FLOAT_EQ(grid->getGridSprite({0, 0})->boundingBox().size.width, 130);
    run.start();
    run.game.frames(1);
    EXPECT_EQ(grid->getGridSprite({3, 3})->getShadow(), nullptr);
    // The current cell is already the target when a hop begins, long before the landing that
    // scores it.
    EXPECT_EQ(run.hero()->getCurPos(), (GLPos{2, 3})) << "the first hop goes down";
    // With the wave gone nothing can catch the hero while its landings are counted.
    run.enemies()->removeAllChildren();
    // Five whole hops and two frames over, so the fifth landing is surely past and the sixth is
    // not yet due.
    run.game.frames(kHopFrames * 5 + 2);
    EXPECT_EQ(run.hero()->getCurPos(), (GLPos{0, 3}));
    EXPECT_EQ(run.score(), 5) << "three hops down, then two in place, each scores";
    run.swipe(200, 0);
    // Four more landings take the score from 5 to 9, and three hops are enough to go from column 3
    // to the edge at 6.
    run.game.frames(kHopFrames * 4);
    EXPECT_EQ(run.hero()->getCurPos(), (GLPos{0, 6}));
    EXPECT_EQ(run.hero()->getDirection(), GLDirection::Right);
    EXPECT_EQ(run.score(), 9);
    EXPECT_EQ(engine::errorCount(), run.errors);
}

TEST(TrueManWaves, OneToFourMonstersAfterARestAndOnlyAtALanding) {
    TrueManRun run(5);
    run.start();
    run.game.frames(1);
    TMEnemyGroup* group = run.enemies();
    // The size grows by one each turn and falls back to one after four, so the fifth wave proves
    // the cycle.
    int sizes[] = {1, 2, 3, 4, 1};
    for (int wave = 0; wave < 5; ++wave) {
        ASSERT_EQ(group->getTurns(), wave + 1);
        EXPECT_EQ(int(group->children().size()), sizes[wave]) << wave;
        for (size_t i = 0; i < group->children().size(); ++i) {
            // Monsters of a wave take every second slot: four of them stand in 0, 2, 4 and 6.
            EXPECT_EQ(run.monster(i)->getSlot(), int(2 * i));
        }
        run.hero()->setHitOnGround(false);  // the hero is immortal here: only the waves count
        int frames = 0;
        // A hit only kills when the hop ends, so wiping both marks before each frame keeps the
        // hero alive. The cap of 600 frames stops a wave that never leaves from hanging the test.
        while (group->getEnemyCount() > 0 && frames < 60 * 10) {
            run.hero()->setHitOnGround(false);
            run.hero()->setHitOnAir(false);
            run.game.frames(1);
            ++frames;
        }
        ASSERT_FALSE(run.hero()->getGlRoleDead());
        EXPECT_FALSE(group->getReady());
        // The two waits straddle the end of the rest, 0.05 s before it and 0.05 s after.
        run.game.seconds(TMEnemyGroup::kRestTime - 0.05f);
        EXPECT_EQ(group->getTurns(), wave + 1) << "no wave during the rest";
        run.game.seconds(0.1f);
        // Once the rest is over the group is either ready and waiting for a landing, or a landing
        // has just brought the wave.
        EXPECT_TRUE(group->getReady() || group->getTurns() == wave + 2);
        // One hop and a frame must contain a landing. The next pass asserts that the wave came
        // with it.
        for (int i = 0; i < kHopFrames + 1 && group->getTurns() == wave + 1; ++i) {
            run.game.frames(1);
        }
    }
}

TEST(TrueManCatching, ALandingMonsterKillsAtTheHopsEndAndThatHopScoresNothing) {
    TrueManRun run;
    run.start();
    run.game.frames(1);
    run.untilMonsterHops();
    TMEnemySprite* monster = run.monster();
    // The monster has just taken off, so its index names the cell it will land on, and the hero is
    // put there.
    run.hero()->setCurPos(monster->getPath()[size_t(monster->getIndex())].pos());
    int score = run.score();
    // 15 of the hop's 24 frames: the hit must be marked by now, but the death has to wait for the
    // landing.
    run.game.seconds(0.25f);
    EXPECT_TRUE(run.hero()->getHitOnGround());
    EXPECT_FALSE(run.hero()->getGlRoleDead()) << "the hop goes on";
    run.game.frames(kHopFrames);
    EXPECT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_EQ(run.score(), score);
    run.swipe(0, 200);
    EXPECT_EQ(run.hero()->getDirection(), GLDirection::Down) << "a dead hero turns no more";
    run.game.seconds(1.2f);
    EXPECT_TRUE(harness::sceneIs(SceneType::GameOver));
    EXPECT_EQ(engine::errorCount(), run.errors);
}

TEST(TrueManCatching, SwappingCellsFlashesAtOnce) {
    TrueManRun run;
    run.start();
    run.game.frames(1);
    run.untilMonsterHops();
    TMEnemySprite* monster = run.monster();
    size_t index = size_t(monster->getIndex());
    // The hero is made to come from the cell the monster is heading for and to go to the one it
    // has just left, so they pass each other in mid-hop and never share a cell. The index is at
    // least 1 here because a hop has begun.
    run.hero()->setPrePos(monster->getPath()[index].pos());
    run.hero()->setCurPos(monster->getPath()[index - 1].pos());
    run.game.seconds(0.25f);
    EXPECT_TRUE(run.hero()->getHitOnAir());
    EXPECT_FALSE(run.hero()->getHitOnGround());
    run.game.frames(kHopFrames);
    EXPECT_TRUE(run.hero()->getGlRoleDead());
}

TEST(TrueManMonsters, DrawnAboveTheFloorAndAtOneHeight) {
    TrueManRun run(2, 864);
    run.start();
    run.game.frames(1);
    TMEnemySprite* monster = run.monster();
    // The first monster of a wave has slot 0, which starts below the grid; the drawing order is
    // checked in that outermost row.
    ASSERT_EQ(monster->getPath()[0].row, -1);
    EXPECT_EQ(monster->globalZ(), 0) << "not under the background while it fades in";
    float height = 85 * 864.f / 1080;
    // Eight hops fit in the shortest path of an even slot, which has ten, so the monster is still
    // there at the last measurement. At this width the height is 85 * 0.8 = 68 in every row.
    for (int hop = 0; hop < 8; ++hop) {
        EXPECT_NEAR(monster->boundingBox().size.height, height, 0.01f) << hop;
        run.untilMonsterHops();
    }
}

TEST(TrueManRevive, StartsAgainWithANewHeroAndAWaveAtOnce) {
    TrueManRun run;
    run.start();
    run.game.seconds(2);
    // Kept only to compare addresses; it must not be read after the revive, which may have freed
    // the hero.
    TMPlayerSprite* old = run.hero();
    run.layer()->continueGame();
    run.game.frames(1);
    EXPECT_NE(run.hero(), old);
    EXPECT_EQ(run.hero()->getCurPos(), (GLPos{2, 3}));
    // The count and the children must agree, so nothing of the old wave may linger in either of
    // them.
    EXPECT_EQ(run.enemies()->getEnemyCount(), int(run.enemies()->children().size()));
    EXPECT_GE(run.enemies()->getEnemyCount(), 1);
    EXPECT_EQ(run.layer()->getGridGroup()->getGridSprite({3, 3})->getShadow(), nullptr);
    EXPECT_EQ(engine::errorCount(), run.errors);
}

}  // namespace
