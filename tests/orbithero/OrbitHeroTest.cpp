// The OrbitHero game: the runner's spiral and its end at the centre, the taps and the
// outermost track, chickens and bones, the spawn rules and the dotted spiral.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/OrbitHero/OHItem.h"
#include "Classes/scene/OrbitHero/OHRunner.h"
#include "Classes/scene/OrbitHero/OHTracks.h"
#include "Classes/scene/OrbitHero/OrbitHeroGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"

namespace {

// Plays OrbitHero in the harness from the home grid on, with the sound effects recorded. The
// recorder is attached only after the game has been entered, so effects from the launch are not in
// the counts.
class OrbitHeroRun {
public:
    explicit OrbitHeroRun(int width = 1080, long seed = 1)
        : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::OrbitHero);
        engine::AudioEngine::instance().setBackend(&audio);
    }
    // The recorder is a member and is destroyed right after this body, so the engine has to let go
    // of it first.
    ~OrbitHeroRun() { engine::AudioEngine::instance().setBackend(nullptr); }

    OrbitHeroGameLayer* layer() const { return OrbitHeroGameLayer::instance; }
    OHRunner* runner() const { return layer()->getRunner(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    bool gameOver() const { return SceneManager::getInstance()->getSceneType() == SceneType::GameOver; }
    /// The runner's track at the start of its lap.
    float track() const {
        // At width 1080 track 0 has radius 30 and a step is 96, so a lap begun at radius 318 gives
        // (318 - 30) / 96 = 3.
        return (runner()->getCircle()->getStartRadius() - OHTracks::radius(0)) / OHTracks::step();
    }
    // Takes exactly one frame, which the tests that count frames have to include.
    void tap() {
        game.down(100, 100);
        game.up(100, 100);
        game.frames(1);
    }
    /// The card's touch starts the game.
    void start() {
        // Time passes here beyond the tap, so the runner is already some way into its first lap on
        // return. A test that counts from the first step calls tap() alone.
        tap();
        game.seconds(GuideLayer::kLeaveTime + 0.05f);
    }
    /// An item of that kind, not moving, where the runner is.
    OHItem* itemOnRunner(OHItem::Type type) {
        // startRun() is not called, so the item stays put and the next frame's check finds it on
        // the runner. The parent may drop it then; a test that looks at it afterwards must hold
        // its own Ref.
        OHItem* item = OHItem::create(type);
        item->setPosition(runner()->position());
        layer()->getItemParent()->addChild(item);
        return item;
    }
    int played(const std::string& file) const {
        // Compares only the end of the path, so the caller needs no resource directory.
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&file](const std::string& path) { return path.ends_with(file); }));
    }

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};

TEST(OrbitHeroSpiral, AnUntouchedRunnerIsSwallowedAfterThreeLapsFromTrackThree) {
    OrbitHeroRun run;
    // The spiral's centre lies 30 left of the middle of the window, and the runner starts straight
    // above it at radius 318.
    const engine::Vec2 centre{540 - 30, 960};
    EXPECT_EQ(run.runner()->position(), (centre + engine::Vec2{0, 30 + 3 * 96}));
    EXPECT_FLOAT_EQ(run.runner()->rotation(), -15);
    const int errors = engine::errorCount();
    run.tap();             // the card's touch starts the run at once
    run.game.frames(104);  // a lap of 105 steps, the first in the tap's frame
    EXPECT_NEAR(run.track(), 2, 1e-3);
    EXPECT_NEAR((run.runner()->position() - centre).length(), 30 + 2 * 96, 1);
    EXPECT_NEAR(run.runner()->position().x, centre.x, 1) << "a lap ends where it began";
    // Three laps of 105 steps are 315 frames. 105 have passed, and 3.45 s adds 207, which makes
    // 312, just short of the end; the next 0.1 s adds 6 and crosses it.
    run.game.seconds(3.45f);
    EXPECT_EQ(run.played("sound_ob_hole.mp3"), 0);
    EXPECT_FALSE(run.layer()->getGamePause());
    run.game.seconds(0.1f);
    EXPECT_EQ(run.played("sound_ob_hole.mp3"), 1);
    EXPECT_TRUE(run.layer()->getGamePause());
    run.game.seconds(0.3f);
    EXPECT_FLOAT_EQ(run.runner()->scale(), 0);
    EXPECT_EQ(run.runner()->position(), centre);
    EXPECT_FALSE(run.gameOver());
    // The scene change is thus expected between about 0.35 and 0.9 s after the end of the third
    // lap.
    run.game.seconds(0.55f);
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(OrbitHeroSpiral, ATapMovesOneTrackOutUpToTheFifthAndSoundsOnlyThen) {
    // At about one width in nine the fifth track's radius rounds below its sum.
    for (int width : {831, 840, 858, 864, 1080, 1440}) {
        OrbitHeroRun run(width);
        run.start();
        const float radius = run.runner()->getCircle()->getCurrentRadius();
        run.tap();
        // The runner also spirals inward during the tap's own frame, at width 1080 by about 96 /
        // 105 of a unit, hence the slack.
        EXPECT_NEAR(run.runner()->getCircle()->getCurrentRadius() - radius, OHTracks::step(), 4) << width;
        // Four taps in all from track 3: the first two reach track 5, the other two must neither
        // move the runner nor sound, which leaves two plays.
        for (int taps = 0; taps < 3; ++taps) {
            run.tap();
        }
        EXPECT_NEAR(run.track(), 5, 1e-3) << width;
        EXPECT_FALSE(run.runner()->canAddRadius()) << width;
        EXPECT_EQ(run.played("sound_gl_power.mp3"), 2) << width;
        run.game.seconds(1.75f);  // the next lap begins on track 4
        EXPECT_TRUE(run.runner()->canAddRadius()) << width;
    }
}

TEST(OrbitHeroItems, AChickenScoresOneAndABoneKnocksTheRunnerDown) {
    OrbitHeroRun run;
    run.start();
    // The Ref keeps the chicken alive once it has been taken off its parent, so that parent() can
    // still be asked.
    engine::Ref<OHItem> chicken = run.itemOnRunner(OHItem::Type::Chicken);
    run.game.frames(1);
    EXPECT_EQ(chicken->parent(), nullptr);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.played("sound_gl_score.mp3"), 1);
    EXPECT_FALSE(run.runner()->getGlRoleDead());

    run.itemOnRunner(OHItem::Type::Bone);
    run.game.frames(1);
    EXPECT_TRUE(run.runner()->getGlRoleDead());
    EXPECT_TRUE(run.layer()->getGamePause());
    EXPECT_EQ(run.played("sound_bump03.mp3"), 2);
    const engine::Vec2 d = run.runner()->position() - OHTracks::centre();
    // The rotation that goes with a place on the track: straight above the centre the angle is 90
    // degrees, which gives 75 - 90 = -15, the runner's rotation at the start. After the fall -45
    // is expected there. The remainder by 360 makes whole turns irrelevant.
    const float onTrack = 75 - std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(std::remainder(run.runner()->rotation() - (onTrack - 30), 360.0f), 0, 1e-2)
        << "turned back by 30 where it fell";
    const engine::Vec2 fallen = run.runner()->position();
    // This chicken lies on the fallen runner, so a check that still ran would raise the score to
    // 2.
    run.itemOnRunner(OHItem::Type::Chicken);
    run.game.seconds(0.9f);
    EXPECT_EQ(run.score(), 1) << "the checks stop with the death";
    EXPECT_EQ(run.runner()->position(), fallen);
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.15f);
    EXPECT_TRUE(run.gameOver());
}

TEST(OrbitHeroItems, TapsAfterTheDeathSoundUntilTheStoredRadiusReachesTrackFiveAndMoveNothing) {
    OrbitHeroRun run;
    run.start();
    run.itemOnRunner(OHItem::Type::Bone);
    run.game.frames(1);
    const engine::Vec2 fallen = run.runner()->position();
    // Two more taps than there are tracks left, to show that the sound stops as well.
    for (int taps = 0; taps < 4; ++taps) {
        run.tap();
    }
    EXPECT_EQ(run.played("sound_gl_power.mp3"), 2);  // from track 3 to 5
    EXPECT_EQ(run.runner()->position(), fallen);
}

TEST(OrbitHeroItems, ItemsSpiralInFromTheOutermostTrackAndVanishAtTheCentre) {
    OrbitHeroRun run;
    run.start();
    run.layer()->pauseGame();        // no spawning, no collisions
    run.runner()->stopAllActions();  // it stays clear of the centre
    // The Ref lets the test see the item without a parent after it has vanished.
    engine::Ref<OHItem> item = OHItem::create(OHItem::Type::Bone);
    run.layer()->getItemParent()->addChild(item);
    item->startRun();
    EXPECT_EQ(item->opacity(), 0);
    EXPECT_NEAR(item->position().y - OHTracks::centre().y, OHTracks::radius(5), 1e-3);
    EXPECT_FLOAT_EQ(item->getFactSize(false).width, 70 * 0.5f);
    run.game.seconds(0.5f);
    EXPECT_EQ(item->opacity(), 255);
    // A lap of the outer track lasts 2.8 to 4.2 s, divided by 1 to 1.5: five at most 21 s.
    const float lap = item->getCircle()->duration();
    EXPECT_GE(lap, 2.8f / 1.5f - 1e-3f);
    EXPECT_LT(lap, 4.2f);
    // Half a second has already passed, so this stops 0.1 s before the end of five equal laps.
    // With a lap of 3 s it waits 14.4 s and looks at 14.9 s; the next half second goes on to 15.4
    // s, past the end at 15.
    run.game.seconds(5 * lap - 0.5f - 0.1f);
    EXPECT_NE(item->parent(), nullptr);
    run.game.seconds(0.5f);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_FALSE(run.runner()->getGlRoleDead());
    EXPECT_EQ(run.score(), 0);
}

TEST(OrbitHeroSpawns, AtMostTwoBonesAndThreeChickensComeInARowAfterGapsUnderOneAndThreeQuarterSeconds) {
    OrbitHeroRun run;
    run.start();
    run.layer()->pauseGame();
    run.layer()->getItemParent()->removeAllChildren();
    std::string kinds;
    for (int i = 0; i < 400; ++i) {
        run.layer()->generateItem(0);
        // A new item is added as the last child, so it is read here before anything else is
        // called.
        auto* item = static_cast<OHItem*>(run.layer()->getItemParent()->children().back());
        kinds += item->getType() == OHItem::Type::Bone ? 'b' : 'c';
        run.layer()->tempFunc(0);
        ASSERT_LE(run.layer()->getGaps().size(), 4u);
        ASSERT_GE(run.layer()->getGaps().back(), 0.525f);
        ASSERT_LT(run.layer()->getGaps().back(), 1.75f);
    }
    EXPECT_EQ(kinds.find("bbb"), std::string::npos);
    EXPECT_EQ(kinds.find("cccc"), std::string::npos);
    // Runs of two bones and three chickens must also occur, otherwise a rule stricter than the
    // limits would pass unnoticed.
    EXPECT_NE(kinds.find("bb"), std::string::npos);
    EXPECT_NE(kinds.find("ccc"), std::string::npos);
}

TEST(OrbitHeroSpawns, AGapClashesWhenItEndsAboutTwoLapsAfterAnyOfTheLastGapsButTheOldest) {
    OrbitHeroRun run;
    run.start();
    run.layer()->pauseGame();
    // Six calls fill the list of at most four gaps, whatever start() has left in it.
    for (int i = 0; i < 6; ++i) {
        run.layer()->tempFunc(0);
    }
    const auto& gaps = run.layer()->getGaps();
    ASSERT_EQ(gaps.size(), 4u);
    // New gaps go to the back, so the oldest is at index 0.
    const float newest = gaps[3], second = gaps[2], third = gaps[1], oldest = gaps[0];
    // Two laps of 1.75 s are 3.5 s. A candidate clashes when it and the newest none, one, two or
    // three gaps add up to about that. With gaps of 1 s each, 3.5 and 2.5 clash.
    EXPECT_TRUE(run.layer()->gapClashes(3.5f));
    EXPECT_TRUE(run.layer()->gapClashes(3.5f - newest));
    // Half a second short of the sum still counts as a clash. In the next line the three tested
    // gaps fall short by the whole oldest gap, which is at least 0.525 s, so nothing clashes.
    EXPECT_TRUE(run.layer()->gapClashes(3.5f - newest - second - third - 0.5f));
    EXPECT_FALSE(run.layer()->gapClashes(3.5f - newest - second - third - oldest)) << "never tested";
}

TEST(OrbitHeroOrbit, FiveTurnsOf375PointsCarry187DashesGrowingFromTenToThirty) {
    OrbitHeroRun run;
    const auto& points = run.layer()->getOrbitPoints();
    ASSERT_EQ(points.size(), 375u);
    const engine::Vec2 centre = OHTracks::centre();
    EXPECT_NEAR((points.front() - centre).length(), 20, 1e-3);
    EXPECT_NEAR(points.front().x, centre.x, 1e-3) << "the spiral begins straight above the centre";
    float last = 20 + 96;  // the fifth turn grows by one step up to its last point
    for (int n : {25, 50, 75, 100}) {
        // A turn of n points grows by 96 / (n - 1) a point, and n such steps lead to the first
        // point of the next turn: 25 points add 100, 50 add about 97.96. The fifth turn has no
        // successor and adds just 96, so the end is near 508.2.
        last += 96.0f * float(n) / float(n - 1);
    }
    EXPECT_NEAR((points.back() - centre).length(), last, 1e-2);
    engine::Node* batch = nullptr;
    // The dashes' parent is recognised by its number of children alone, so the search is also the
    // check of the 187.
    for (engine::Node* child : run.layer()->children()) {
        if (child->children().size() == 187) {
            batch = child;
        }
    }
    ASSERT_NE(batch, nullptr);
    EXPECT_NEAR(batch->children().front()->contentSize().height * batch->children().front()->scaleY(), 10,
                1e-3);
    EXPECT_NEAR(batch->children().back()->contentSize().height * batch->children().back()->scaleY(), 30,
                1e-3);
    EXPECT_NEAR(batch->children().back()->contentSize().width * batch->children().back()->scaleX(), 7.5f,
                1e-3);
}

}  // namespace
