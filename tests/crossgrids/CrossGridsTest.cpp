// The CrossGrids game: the rows and their belts, props that come back with the cells, the
// hero's hops, its deaths, the card without text, row replacement and the revive path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/CrossGrids/CG2GridGroup.h"
#include "Classes/scene/CrossGrids/CG2GridSprite.h"
#include "Classes/scene/CrossGrids/CG2JumpingEnemyPropSpirte.h"
#include "Classes/scene/CrossGrids/CG2PlayerSprite.h"
#include "Classes/scene/CrossGrids/CrossGridsGameLayer.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"

namespace {

// Runs the whole application with this game entered and a recorder in place of the sound output.
// The layer is reached through its static instance, so the accessors work only while that layer
// exists.
class CrossGridsRun {
public:
    explicit CrossGridsRun(int width = 1080, long seed = 1)
        : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::CrossGrids);
        // The recorder is set after the game has been entered, so sounds from loading and the home
        // screen are not in the counts.
        engine::AudioEngine::instance().setBackend(&audio);
    }
    // The audio engine is a singleton that outlives this object. The destructor body runs before
    // the members are destroyed, so the engine lets go of the recorder while it still exists.
    ~CrossGridsRun() { engine::AudioEngine::instance().setBackend(nullptr); }

    CrossGridsGameLayer* layer() const { return CrossGridsGameLayer::instance; }
    CG2GridGroup* grids() const { return layer()->getGridGroup(); }
    CG2PlayerSprite* hero() const { return layer()->getPlayerSprite(); }
    // Rows are numbered from the bottom in the order they were made and keep their numbers after
    // they leave the screen.
    CG2GridSprite* cell(int row, int column) const { return grids()->getGridSprite({row, column}); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    bool gameOver() const { return SceneManager::getInstance()->getSceneType() == SceneType::GameOver; }
    // Press and release arrive with no frame between them. The one frame run afterwards already
    // belongs to the hop that the tap starts, which matters where frames are counted.
    void tap() {
        game.down(540, 960);
        game.up(540, 960);
        game.frames(1);
    }
    // The sign of dx gives the direction: 200 hops one column to the right, -200 one to the left.
    // No move is sent in between; only the release point differs.
    void swipe(float dx) {
        game.down(540, 960);
        game.frames(2);
        game.up(540 + dx, 960);
        game.frames(1);
    }
    /// The card's touch starts the game.
    void start() {
        tap();
        game.seconds(GuideLayer::kLeaveTime + 0.05f);
    }
    /// A hop up, waited out.
    void hopUp() {
        tap();
        // A hop has landed 15 frames, or 0.25 s, after the touch, so 0.3 s leaves a margin.
        game.seconds(0.3f);
    }
    // Only the end of the path is compared, so the folders in front of the file name do not
    // matter.
    int played(const std::string& file) const {
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&file](const std::string& path) { return path.ends_with(file); }));
    }
    // Counts from the lowest row still shown up to the newest, over all nine columns, so cells
    // beyond the sides of the screen are included.
    int propsShown() const {
        int props = 0;
        for (int row = grids()->getLowestRow(); row < grids()->getRowsMade(); ++row) {
            for (int column = 0; column < CG2GridGroup::kColumns; ++column) {
                props += cell(row, column)->getPropSprite() != nullptr;
            }
        }
        return props;
    }

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};

TEST(CrossGridsStart, TheHeroStandsOnTheMiddleOfTheStillLowestRowUnderACardWithoutText) {
    CrossGridsRun run;
    GuideLayer* card = run.layer()->getGuideLayer();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(run.grids()->getRowsMade(), 15);
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(0, 4));
    EXPECT_EQ(run.hero()->position(), (engine::Vec2{540, 350}));
    // Column 4 is the middle one at x 540 and columns are 216 apart, so column 0 starts at 540 -
    // 864 = -324, outside the screen. Rows are 259.2 apart.
    EXPECT_EQ(run.cell(1, 0)->position(), (engine::Vec2{540 - 4 * 216, 350 + 259.2f}));
    EXPECT_FLOAT_EQ(run.cell(3, 3)->getFactSize(false).width, 150);
    EXPECT_EQ(run.propsShown(), 0);
    const engine::Vec2 sliding = run.cell(1, 4)->position();
    run.game.seconds(0.5f);
    EXPECT_EQ(run.cell(0, 4)->position(), (engine::Vec2{540, 350}));
    EXPECT_NE(run.cell(1, 4)->position(), sliding) << "the rows slide behind the card";
    run.tap();
    EXPECT_TRUE(run.layer()->getGameStart());
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(0, 4)) << "the card takes the first touch";
    // This is the sound of a hop, so a count of zero confirms that the touch went to the card
    // alone.
    EXPECT_EQ(run.played("sound_gl_power.mp3"), 0);
}

TEST(CrossGridsRows, NineCellsStayExactlyOneColumnApartForMinutesAndOnlyARowAfterAnEmptyReturnGetsAProp) {
    CrossGridsRun run;
    // Whether each cell had a prop in the frame before. A cell seen for the first time reads as
    // false, so a prop it already has counts as new. The card stays up, so no hop replaces the
    // rows.
    std::map<CG2GridSprite*, bool> had;
    int chickens = 0, bones = 0;
    for (int frame = 0; frame < 60 * 150; ++frame) {
        run.game.frames(1);
        for (int row = 1; row < 15; ++row) {
            for (int column = 0; column < 9; ++column) {
                CG2GridSprite* cell = run.cell(row, column);
                const bool has = cell->getPropSprite() != nullptr;
                if (has && !had[cell]) {
                    // The neighbour in the sliding direction is the cell that came back just
                    // before this one. It must be empty when this cell gets a prop, so no two
                    // neighbours return with props in a row.
                    GLDirection back = cell->getSlidesLeft() ? GLDirection::Left : GLDirection::Right;
                    ASSERT_EQ(cell->getNearGridSprite(back)->getPropSprite(), nullptr)
                        << row << " " << column << " frame " << frame << " x " << cell->positionX()
                        << " before " << cell->getNearGridSprite(back)->positionX();
                    ++(cell->getPropSprite()->getPropType() == CG2PropType::Bone ? bones : chickens);
                }
                had[cell] = has;
            }
        }
    }
    // Each row's belt: every cell one column distance after the one before it, round the belt.
    for (int row = 1; row < 15; ++row) {
        for (int column = 0; column < 9; ++column) {
            float a = run.cell(row, column)->positionX(), b = run.cell(row, (column + 1) % 9)->positionX();
            // Adding the belt's length of 9 * 216 = 1944 before taking the remainder handles a
            // neighbour that has already gone round: from 1404 to -324 is -1728, and -1728 + 1944
            // = 216.
            float apart = std::fmod(b - a + 9 * 216.0f, 9 * 216.0f);
            ASSERT_NEAR(apart, 216, 0.25f) << row << " " << column;
            ASSERT_FLOAT_EQ(run.cell(row, column)->positionY(), 350 + 259.2f * float(row));
        }
    }
    EXPECT_GT(chickens, 100);
    EXPECT_GT(bones, 100);
}

TEST(CrossGridsHops, AHopUpLandsWhereTheCellWillBeAndTheViewClimbsOneRow) {
    CrossGridsRun run;
    run.start();
    run.tap();
    // The hero is tied to its target as soon as the hop starts, while the current row index
    // changes only on landing.
    CG2GridSprite* target = run.hero()->getTiedGridSprite();
    EXPECT_EQ(target->getPos().row, 1);
    EXPECT_EQ(run.played("sound_gl_power.mp3"), 1);
    EXPECT_EQ(run.hero()->getCurrentRowIndex(), 0);
    // With the tap's own frame this makes 15. The target keeps sliding meanwhile, so the hero is
    // compared with where the cell is now, not where it was at the touch.
    run.game.frames(14);
    EXPECT_NEAR(run.hero()->positionX(), target->positionX(), 0.5f);
    EXPECT_NEAR(run.hero()->positionY(), target->positionY(), 0.5f);
    EXPECT_FLOAT_EQ(run.layer()->getSceneParent()->positionY(), -259.2f);
    EXPECT_EQ(run.hero()->getCurrentRowIndex(), 1);
    EXPECT_EQ(run.score(), 0) << "hops score nothing";
    const float x = run.hero()->positionX();
    run.game.seconds(0.5f);
    // The row may slide either way, so only the size of the movement is compared with the speed.
    EXPECT_NEAR(std::fabs(run.hero()->positionX() - x), target->getSpeed() * 0.5f, 0.5f)
        << "it rides its row";
}

TEST(CrossGridsHops, AChickenScoresOneAndABoneKillsWithoutAHitFlash) {
    CrossGridsRun run;
    run.start();
    // Row 0 does not slide and starts without props, so one placed by hand stays exactly one hop
    // away from the hero.
    run.cell(0, 5)->addPropWithType(CG2PropType::Chicken);
    CG2PropSprite* chicken = run.cell(0, 5)->getPropSprite();
    // The prop is a child of the cell, so its width on screen is its content width times both
    // scales.
    EXPECT_FLOAT_EQ(chicken->contentSize().width * chicken->scale() * run.cell(0, 5)->scale(), 80)
        << "a prop keeps its own picture at the cell's scale";
    EXPECT_EQ(chicken->worldPosition(), run.cell(0, 5)->worldPosition());
    run.swipe(200);
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(0, 5));
    run.game.seconds(0.3f);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.played("sound_gl_score.mp3"), 1);
    EXPECT_EQ(run.cell(0, 5)->getPropSprite(), nullptr);

    run.cell(0, 4)->addPropWithType(CG2PropType::Bone);
    run.swipe(-200);
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(0, 4));
    run.game.seconds(0.3f);
    EXPECT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_EQ(run.played("sound_gl_die.mp3"), 1);
    // This sound belongs to the death off the screen, tested below. A bone plays the dying sound
    // and leaves this one out.
    EXPECT_EQ(run.played("sound_bump03.mp3"), 0);
    EXPECT_EQ(run.cell(0, 4)->getPropSprite(), nullptr);
    EXPECT_EQ(run.score(), 1);
    run.swipe(200);
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(0, 4)) << "a dead hero takes no swipe";
    run.game.seconds(0.5f);
    EXPECT_TRUE(run.gameOver());
}

TEST(CrossGridsHops, HoppingOffTheScreenEndsTheGameDuringTheHop) {
    CrossGridsRun run;
    run.start();
    // The still row makes the positions exact: two hops left take the hero from 540 to 324 and
    // then 108, both on the screen. The third aims at -108, beyond the left edge.
    run.swipe(-200);
    run.game.seconds(0.3f);
    run.swipe(-200);
    run.game.seconds(0.3f);
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(0, 2));
    EXPECT_FALSE(run.hero()->getGlRoleDead());
    run.swipe(-200);
    // Only 11 of the hop's 15 frames have passed, so the hero must be dead while it is still in
    // the air.
    run.game.frames(10);
    EXPECT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_TRUE(run.hero()->getRoleJumping());
    EXPECT_EQ(run.played("sound_bump03.mp3"), 2);
    run.game.seconds(0.45f);
    EXPECT_TRUE(run.gameOver());
}

TEST(CrossGridsHops, TapsThatOutrunTheRowsMadeAreIgnoredWithoutSound) {
    CrossGridsRun run;
    run.start();
    const int errors = engine::errorCount();
    for (int taps = 0; taps < 20; ++taps) {
        // Called directly with no frames between, so no hop lands and no new row is made. Of the
        // 15 rows, 14 lie above the hero, so the last 6 calls find no cell to go to.
        run.layer()->touchFunc();
    }
    EXPECT_EQ(run.hero()->getTiedGridSprite()->getPos().row, 14);
    EXPECT_EQ(run.played("sound_gl_power.mp3"), 14);
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(CrossGridsRows, TheLowestRowLeavesThreeHopsAfterTheHeroAndANewRowComesOnTop) {
    CrossGridsRun run;
    run.start();
    // Holding a reference keeps the cell alive whatever the group does with it, so its parent can
    // still be read after the row has left.
    engine::Ref<CG2GridSprite> first = run.cell(0, 4);
    for (int hops = 0; hops < 2; ++hops) {
        run.hopUp();
    }
    EXPECT_EQ(run.grids()->getLowestRow(), 0);
    run.hopUp();
    EXPECT_EQ(run.grids()->getLowestRow(), 1);
    EXPECT_EQ(run.grids()->getRowsMade(), 16);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(run.cell(0, 4), first.get()) << "a row that left keeps its place";
}

TEST(CrossGridsRevive, TheHerosRowStopsForGoodAndARemovedRowGivesWayToTheLowestShown) {
    CrossGridsRun run;
    run.start();
    // The third and fourth hops each take away the lowest row, so rows 0 and 1 are gone and the
    // hero stands on row 4.
    for (int hops = 0; hops < 4; ++hops) {
        run.hopUp();
    }
    ASSERT_EQ(run.grids()->getLowestRow(), 2);
    const int row = run.hero()->getCurrentRowIndex();
    run.cell(row, 6)->addPropWithType(CG2PropType::Bone);
    run.layer()->pauseGame();
    // Continuing puts the hero back on the middle column of its row and clears the bone placed
    // there.
    run.layer()->continueGame();
    EXPECT_FALSE(run.layer()->getGamePause());
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(row, 4));
    EXPECT_EQ(run.cell(row, 6)->getPropSprite(), nullptr);
    run.game.seconds(1);
    for (int column = 0; column < 9; ++column) {
        // After a whole second the cells still stand on their grid points, so the row has stopped
        // sliding and not merely been put back in place.
        EXPECT_EQ(run.cell(row, column)->position(), run.grids()->getGridPoint({row, column}));
    }
    // The index restarts at 0 although the hero stands on row 4. The next call therefore asks for
    // row 0, which is no longer shown, and must settle on row 2.
    EXPECT_EQ(run.hero()->getCurrentRowIndex(), 0);
    run.layer()->continueGame();  // row 0 has left the screen
    EXPECT_EQ(run.hero()->getTiedGridSprite(), run.cell(2, 4));
    EXPECT_NE(run.hero()->getTiedGridSprite()->parent(), nullptr);
}

TEST(CrossGridsMonster, AHoppingMonsterBelongsOnlyToTheCellThatHoldsIt) {
    CrossGridsRun run;
    CG2GridSprite* home = run.cell(3, 4);
    home->addPropWithType(CG2PropType::JumpingMonster);
    EXPECT_EQ(home->getPropSprite(), nullptr) << "it leaves at once";
    // The monster moves one cell in the direction the row slides as soon as it is added, before
    // any frame has run.
    CG2GridSprite* next =
        home->getNearGridSprite(home->getSlidesLeft() ? GLDirection::Left : GLDirection::Right);
    // The reference keeps the monster alive after its cell drops it, so the loop and the last
    // check can still read its parent.
    engine::Ref<CG2PropSprite> monster = next->getPropSprite();
    ASSERT_NE(monster.get(), nullptr);
    ASSERT_EQ(monster->getPropType(), CG2PropType::JumpingMonster);
    // Runs until the monster has lost its parent, but for at most 40 steps of half a second, or 20
    // s. At every step exactly one cell of the row may hold it, and that cell must also be its
    // parent.
    for (int step = 0; step < 40 && monster->parent(); ++step) {
        int holders = 0;
        for (int column = 0; column < 9; ++column) {
            if (run.cell(3, column)->getPropSprite() == monster.get()) {
                ++holders;
                EXPECT_EQ(monster->parent(), run.cell(3, column));
            }
        }
        ASSERT_EQ(holders, 1) << step;
        run.game.seconds(0.5f);
    }
    EXPECT_EQ(monster->parent(), nullptr) << "a cell that came back took it away";
}

}  // namespace
