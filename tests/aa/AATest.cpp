// The AA game: its turns, the sector under the top, the drop and its landing, the move to the
// next rope and the next turn, and the wrong landing that ends the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/AA/AAAGameLayer.h"
#include "Classes/scene/AA/AACircleNode.h"
#include "Classes/scene/AA/AANumberCircle.h"
#include "Classes/scene/AA/AARoleGroup.h"
#include "Classes/scene/AA/AARoleRope.h"
#include "Classes/scene/AA/AARoleSprite.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"

namespace {

// The rows fit three rules. Sectors are (turn - 1) % 9 + 1, the radius is 300 plus a ninth of 100
// per sector, and the speed is 220 plus 20 for every nine turns completed, held at 300. Turn 200
// has 22 complete rounds behind it, so it shows the cap, and 199 % 9 + 1 gives 2 sectors.
TEST(AATurns, SectorsCycleByNineAndTheDiscSpeedsUpEveryNineTurns) {
    struct Row {
        int turn, sectors;
        float radius, speed;
    };
    for (Row row :
         {Row{1, 1, 300 + 100.0f / 9, 220}, Row{2, 2, 300 + 200.0f / 9, 220}, Row{9, 9, 400, 220},
          Row{10, 1, 300 + 100.0f / 9, 240}, Row{27, 9, 400, 260}, Row{28, 1, 300 + 100.0f / 9, 280},
          Row{36, 9, 400, 280}, Row{37, 1, 300 + 100.0f / 9, 300}, Row{200, 2, 300 + 200.0f / 9, 300}}) {
        EXPECT_EQ(AACircleNode::sectorsOf(row.turn), row.sectors) << row.turn;
        EXPECT_FLOAT_EQ(AACircleNode::radiusOf(row.sectors), row.radius) << row.turn;
        EXPECT_FLOAT_EQ(AACircleNode::getCurSpeed(row.turn), row.speed) << row.turn;
    }
}

// Sector id is centred on (id - 1) * 360 / count degrees and reaches half a sector to either side,
// with whole turns ignored. Of four sectors the first therefore holds -44.9 and loses -45.1. Of
// nine, the fifth is centred on 160 and reaches 20 degrees, so 139 falls just outside.
TEST(AATurns, TheTopLiesInASectorWhateverTheDiscHasTurned) {
    struct Case {
        int count, id;
        float rotation;
        bool inside;
    };
    // The disc turns counter-clockwise, so its rotation is negative and grows without bound.
    for (Case c :
         {Case{1, 1, -12345, true}, Case{2, 1, 0, true}, Case{2, 2, 0, false}, Case{2, 2, -180, true},
          Case{2, 1, -180, false}, Case{4, 2, -90, false}, Case{4, 2, 90, true}, Case{4, 1, -44.9f, true},
          Case{4, 1, -45.1f, false}, Case{3, 3, -36000 + 240, true}, Case{3, 3, -360000 - 120, true},
          Case{9, 5, -360000 + 160, true}, Case{9, 5, -360000 + 139, false}}) {
        EXPECT_EQ(AACircleNode::isTopInSector(c.count, c.id, c.rotation), c.inside)
            << c.count << " sectors, id " << c.id << ", rotation " << c.rotation;
    }
}

// A running game already inside AA, with shortcuts to the nodes the tests look at. The accessors
// read the current layer each time and keep no pointers, so they are of use only while that layer
// exists.
class AARun {
public:
    explicit AARun(int width = 1080, long seed = 1)
        : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::AA);
        // The recorder is plugged in last, so the sounds of loading and of the home screen are not
        // counted.
        engine::AudioEngine::instance().setBackend(&audio);
    }
    // Runs before the members are destroyed, so the engine lets go of the recorder while it still
    // exists.
    ~AARun() { engine::AudioEngine::instance().setBackend(nullptr); }

    AAAGameLayer* layer() const { return AAAGameLayer::instance; }
    AACircleNode* disc() const { return layer()->getCircleNode(); }
    AARoleGroup* ropes() const { return layer()->getRoleGroup(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    size_t landed() const { return disc()->getRoleHolder()->children().size(); }
    int centreId() const { return ropes()->getCurrentRope()->getRoleSprite()->getRoleId(); }
    // Press and release come with no frame in between. The place does not aim the drop: the tests
    // tap a corner while the disc stands in the middle.
    void tap() {
        game.down(100, 100);
        game.up(100, 100);
    }
    void closeCard() {
        tap();
        // A little longer than the card takes to leave, so that the next tap reaches the game.
        game.seconds(GuideLayer::kLeaveTime + 0.05f);
    }
    /// Holds the disc still so that the sector of `id` (or the one after it) is under the top.
    void holdDisc(int id) {
        AANumberCircle* numbers = disc()->getNumberCircle();
        // Without this the turning action would carry the chosen sector away during the drop.
        numbers->stopActionByTag(AACircleNode::kTurnTag);
        // Puts the centre of the sector under the top. The 7200 is twenty whole turns, which keeps
        // the rotation negative as in play: sector 2 of 2 gives 180 - 7200 = -7020.
        numbers->setRotation(360.0f * float(id - 1) / float(disc()->getColorNumber()) - 7200);
    }
    // Compares only the end of the path, so the tests need not know the folder.
    int played(const std::string& file) const {
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&file](const std::string& path) { return path.ends_with(file); }));
    }

    // The application is built after the harness and destroyed before it, following the order of
    // declaration.
    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};

TEST(AAPlay, TheFirstTurnIsLaidOutAtOnceAndTurnsUnderTheCard) {
    for (int width : {864, 1080, 1440}) {
        AARun run(width);
        EXPECT_EQ(run.layer()->getTurn(), 1);
        EXPECT_FLOAT_EQ(run.disc()->positionX(), float(width) / 2);
        EXPECT_FLOAT_EQ(run.disc()->positionY(), 720);
        EXPECT_EQ(run.disc()->getColorNumber(), 1);
        const engine::Node* holder = run.ropes()->getRopeHolder();
        EXPECT_EQ(holder->children().size(), 1u);
        // Only the width varies between the runs; the heights are measured on a scene 1920 high.
        EXPECT_EQ(holder->position(), (engine::Vec2{float(width) / 2, 1920 - 200}));
        const float before = run.disc()->getNumberCircle()->rotation();
        run.game.seconds(0.5f);
        // The first turn's speed is 220 degrees a second, so half a second takes off 110. The disc
        // turns although the game has not started yet.
        EXPECT_NEAR(run.disc()->getNumberCircle()->rotation(), before - 110, 0.5f);
        EXPECT_FALSE(run.layer()->getGameStart());
    }
}

// Turn 1 has a single sector, so the landing is right whatever the rotation, and the disc needs no
// holding.
TEST(AAPlay, TheFirstDropAlwaysScoresAndBringsTheNextTurn) {
    AARun run;
    run.closeCard();
    EXPECT_EQ(run.landed(), 0u) << "the card's touch only closes it";
    run.tap();
    EXPECT_FALSE(run.layer()->getCanTap());
    EXPECT_EQ(run.played("sound_jump01.mp3"), 1);
    // Time enough for the figure to fall and land; the score, the sound and the new turn are all
    // checked right after it.
    run.game.frames(14);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.played("sound_gl_score.mp3"), 1);
    EXPECT_EQ(run.layer()->getTurn(), 2);
    EXPECT_EQ(run.disc()->getColorNumber(), 2);
    run.tap();  // refused while the new disc arrives
    run.game.seconds(1.05f);
    EXPECT_TRUE(run.layer()->getCanTap());
    EXPECT_FLOAT_EQ(run.disc()->getNumberCircle()->positionX(), 0);
    EXPECT_EQ(run.ropes()->getRopeHolder()->positionX(), 540);
    // Still 1: the tap made during the change was dropped, not kept for later.
    EXPECT_EQ(run.score(), 1);
}

TEST(AAPlay, ARightLandingStandsOnTheDiscAndBringsTheNextRope) {
    AARun run;
    run.closeCard();
    run.tap();
    // Covers the first drop and the arrival of the second disc, after which taps count again.
    run.game.seconds(1.3f);
    const std::vector<int> ids = run.ropes()->getRoleIds();
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, because the order of the row is shuffled; only the set of numbers is fixed.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2}));
    run.holdDisc(run.centreId());
    run.tap();
    run.game.frames(14);
    ASSERT_EQ(run.landed(), 1u);
    // One point from the first turn and one from this landing.
    EXPECT_EQ(run.score(), 2);
    AARoleSprite* figure = static_cast<AARoleSprite*>(run.disc()->getRoleHolder()->children()[0]);
    EXPECT_NEAR(figure->worldPosition().x, 540, 0.5f);
    // The figure's position is 60 above the rim. With two sectors the radius is about 322.2, which
    // puts it near 1102.2.
    EXPECT_NEAR(figure->worldPosition().y, 720 + run.disc()->getCircleRadius() + 60, 0.5f);
    // The index moves on at the landing, before the row has slid across.
    EXPECT_EQ(run.ropes()->getCurrentIndex(), 1);
    run.game.seconds(0.25f);
    EXPECT_TRUE(run.layer()->getCanTap());
    // The whole row slides 200 to the right, which brings the next rope to the centre.
    EXPECT_NEAR(run.ropes()->getRopeHolder()->positionX(), 540 + 200, 0.01f);
    EXPECT_EQ(run.centreId(), ids[1]);
}

TEST(AAPlay, AWrongLandingStopsTheDiscAndEndsTheRound) {
    AARun run;
    run.closeCard();
    run.tap();
    run.game.seconds(1.3f);
    const int id = run.centreId();
    // With ids 1 and 2, 3 - id is always the other one.
    run.holdDisc(3 - id);  // the other half is under the top
    const float rotation = run.disc()->getNumberCircle()->rotation();
    run.tap();
    run.game.frames(14);
    // The point is from the first turn; the wrong landing adds none.
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.played("sound_la_fast.mp3"), 1);
    EXPECT_TRUE(run.layer()->getGamePause());
    const auto* figure = static_cast<AARoleSprite*>(run.disc()->getRoleHolder()->children()[0]);
    EXPECT_TRUE(figure->getGlRoleDead());
    EXPECT_EQ(figure->frame(), AnimManager::getInstance()->getAnimationFrame(
                                   AnimType::Down, 1, DorvinInfoManager::getInstance()->getCurHeroId()))
        << "the figure keeps standing where it landed";
    run.tap();
    // Stops short of the change of scene, because the checks below still read the game layer.
    run.game.seconds(0.9f);
    EXPECT_EQ(run.landed(), 1u) << "taps after the death do nothing";
    EXPECT_EQ(run.disc()->getNumberCircle()->rotation(), rotation);
    // About 1.2 seconds after the landing the game over scene has taken over.
    run.game.seconds(0.3f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::GameOver);
}

TEST(AAPlay, EveryTurnHangsAShuffledRowOfItsNumbers) {
    AARun run;
    bool unsorted = false;
    // Starts at 2, as a row of one number cannot show any shuffling.
    for (int turn = 2; turn <= 9; ++turn) {
        run.disc()->generateNewCircle(turn, false);
        run.ropes()->startNewTurn(turn, false);
        std::vector<int> ids = run.ropes()->getRoleIds();
        // Stops the test on a wrong count; the disc and the row must agree on the number of
        // sectors.
        ASSERT_EQ(int(ids.size()), run.disc()->getColorNumber());
        // Has to look before the sort below. One row may come out in order by chance, turn 2 half
        // the time, so a single unsorted row among the eight is enough.
        unsorted = unsorted || !std::is_sorted(ids.begin(), ids.end());
        std::sort(ids.begin(), ids.end());
        std::vector<int> expected(ids.size());
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(ids, expected);
    }
    EXPECT_TRUE(unsorted);
}

}  // namespace
