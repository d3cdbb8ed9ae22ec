// The Thief played from its home tile: landing and scoring, the three ways to die, and the
// revival that puts the hero back on the stage it landed on last. The second stage is moved
// into place beside the first, so each case shows one rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/Thief/THRoleSprite.h"
#include "Classes/scene/Thief/THScrollNode.h"
#include "Classes/scene/Thief/THStageGroup.h"
#include "Classes/scene/Thief/THStageNode.h"
#include "Classes/scene/Thief/ThiefGameLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"

namespace {

constexpr const char* kCrashSound = "sound_bump03.mp3";
constexpr const char* kScoreSound = "sound_gl_score.mp3";

class ThiefRun {
public:
    ThiefRun() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::enterFromHome(game, GameType::Thief);
        engine::AudioEngine::instance().setBackend(&audio);
        game.tap(540, 900);
        game.seconds(GuideLayer::kLeaveTime + 0.05f);
    }
    ~ThiefRun() { engine::AudioEngine::instance().setBackend(nullptr); }

    ThiefGameLayer* layer() const { return ThiefGameLayer::instance; }
    THRoleSprite* hero() const { return layer()->getRoleSprite(); }
    THStageNode* stage(int i) const { return layer()->getStageGroup()->getStage(i); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    bool gameOver() const { return SceneManager::getInstance()->getSceneType() == SceneType::GameOver; }
    int played(const std::string& file) const {
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&file](const std::string& path) { return path.ends_with(file); }));
    }

    /// The second stage `gap` beyond the first's end, its gap centre `rise` above the first's;
    /// the later stages go far away.
    void placeSecond(float gap, float rise, float width = 600) {
        THStageNode* first = stage(0);
        THStageNode* second = stage(1);
        second->resetStatus(false, first->getCenterY() + rise, width);
        second->setPositionX(first->positionX() + first->getWidth() / 2 + gap + width / 2);
        for (int i = 2; i < THStageGroup::kStageCount; ++i) {
            stage(i)->setPositionX(stage(i)->positionX() + 5000);
        }
        second->setPreWorldPosX(second->getWorldX());
    }
    /// Runs until the hero has run off the first stage.
    void runOffTheFirst() {
        for (int i = 0; i < 200 && !hero()->getJumping(); ++i) {
            game.frames(1);
        }
        ASSERT_TRUE(hero()->getJumping());
        EXPECT_EQ(hero()->getJumpCount(), 0);
    }
    void tap() {
        game.down(540, 900);
        game.up(540, 900);
        game.frames(1);
    }

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};

TEST(ThiefPlay, ANewStageScoresOnceAndTheFirstNever) {
    ThiefRun run;
    run.placeSecond(0, -100, 1400);
    run.game.seconds(1);
    EXPECT_EQ(run.score(), 0) << "running on the first stage";
    run.runOffTheFirst();
    run.game.seconds(0.5f);
    ASSERT_FALSE(run.hero()->getJumping()) << "landed";
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.played(kScoreSound), 1);
    EXPECT_TRUE(run.stage(1)->getVisited());
    EXPECT_EQ(THStageNode::s_lastVisitedStageNode, run.stage(1));
    EXPECT_FLOAT_EQ(run.hero()->position().y, run.stage(1)->getCenterY() - 200 + 58) << "feet on the floor";
    run.stage(1)->getCeiling()->setVisible(false);  // so that a jump in the middle lands again
    run.tap();
    run.game.seconds(0.2f);
    ASSERT_TRUE(run.hero()->getJumping());
    run.game.seconds(0.6f);
    EXPECT_FALSE(run.hero()->getJumping());
    EXPECT_EQ(run.score(), 1) << "landing on it again";
    EXPECT_FALSE(run.hero()->getDead());
}

// A crash pauses the game and sounds; the hero drops away for a second before the game-over
// screen. A fall that finds no floor ends the round in silence when its path runs out.
TEST(ThiefPlay, TheThreeWaysToDie) {
    struct Case {
        const char* name;
        float gap, rise;
        bool jumpOnSecond, crashes;
    };
    const Case cases[] = {
        {"ceiling", 0, -100, true, true},
        {"side of a floor", 60, 250, false, true},
        {"fall", 4000, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThiefRun run;
        run.placeSecond(c.gap, c.rise);
        run.runOffTheFirst();
        if (c.jumpOnSecond) {
            run.game.seconds(0.5f);
            ASSERT_FALSE(run.hero()->getJumping());
            run.tap();
        }
        for (int i = 0; i < 60 && !run.hero()->getDead(); ++i) {
            run.game.frames(1);
        }
        ASSERT_TRUE(run.hero()->getDead());
        EXPECT_EQ(run.layer()->getGamePause(), c.crashes);
        EXPECT_EQ(run.played(kCrashSound), c.crashes ? 2 : 0);
        run.game.seconds(c.crashes ? 0.9f : 0);
        run.game.frames(2);
        EXPECT_EQ(run.gameOver(), !c.crashes) << "the dead pose plays for a second";
        run.game.seconds(0.2f);
        EXPECT_TRUE(run.gameOver());
    }
}

// Nothing calls the revival in this build; it stands the hero in the middle of the stage it
// landed on last, and the next touch runs on.
TEST(ThiefPlay, RevivalStandsTheHeroOnTheLastStageLandedOn) {
    ThiefRun run;
    run.placeSecond(0, -100, 800);
    run.runOffTheFirst();
    run.game.seconds(0.5f);
    run.tap();
    for (int i = 0; i < 60 && !run.hero()->getDead(); ++i) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.hero()->getDead()) << "into the ceiling";
    run.layer()->continueGame();
    run.game.frames(1);
    EXPECT_FALSE(run.hero()->getDead());
    EXPECT_FALSE(run.hero()->getStart());
    EXPECT_EQ(run.hero()->getJumpCount(), 0);
    EXPECT_FLOAT_EQ(run.hero()->rotation(), 0);
    EXPECT_FLOAT_EQ(run.hero()->position().x, 200);
    EXPECT_FLOAT_EQ(run.hero()->position().y, run.stage(1)->getCenterY() - 200 + 58);
    EXPECT_NEAR(run.stage(1)->getWorldX(), 200, 1e-3);
    run.game.seconds(1.5f);
    EXPECT_FALSE(run.gameOver());
    EXPECT_NEAR(run.stage(1)->getWorldX(), 200, 1e-3) << "standing until touched";
    run.tap();
    run.game.seconds(0.3f);
    EXPECT_TRUE(run.hero()->getStart());
    EXPECT_NEAR(run.stage(1)->getWorldX(), 200 - 700 * 0.3f, 20);
    EXPECT_FALSE(run.hero()->getDead());
}

}  // namespace
