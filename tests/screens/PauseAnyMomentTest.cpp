// Every game, paused and sent to the background at each moment of a round: just after its
// start, mid-run, while the hero dies and on the game-over screen. Neither scores, and the
// round always goes on to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/GameApplication.h"
#include "Classes/GameRows.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// The pause button in the top-right corner, the pause dialog's resume button below the centre.
constexpr float kPauseX = kWidth - 90, kPauseY = kHeight - 90;
constexpr float kResumeX = kWidth / 2.0f, kResumeY = kHeight / 2.0f - 50;
constexpr float kHomeX = kWidth / 2.0f - 300, kHomeY = kHeight / 2.0f - 400;
// Play: taps that go round the canvas below its top strip, where the pause button lies.
constexpr float kPlayAt[][2] = {{60, 60}, {270, 700}, {810, 700}, {540, 1200}, {810, 300}, {270, 1500}};
constexpr int kPlayEvery = 20;
constexpr int kHeld = 120;              // frames paused or in the background
constexpr int kMidRun = 45;             // frames of play before the mid-run moment
constexpr int kRoundFrames = 60 * 90;   // a round of corner taps ends within this
constexpr int kGoesOnFrames = 60 * 20;  // after a resume: game over or a new point by then

std::vector<GameType> everyGame() {
    std::vector<GameType> games;
    for (const GameRow& row : kGameRows) {
        games.push_back(row.type);
    }
    // The games that have a layer but no home tile.
    for (GameType type : {GameType::Battle, GameType::CrossGrids, GameType::BallDash, GameType::SpiderMan}) {
        games.push_back(type);
    }
    return games;
}

class PauseAnyMoment : public testing::TestWithParam<GameType> {
protected:
    PauseAnyMoment() : game(harness::gameOptions(kWidth, 7, kHeight)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 7);
        harness::enterFromHome(game, GetParam());
        game.frames(30);
        errorsBefore = engine::errorCount();
    }

    static bool inGame() { return harness::sceneIs(SceneType::Game); }
    static bool gameOverShown() { return harness::sceneIs(SceneType::GameOver); }
    static GameLayerBase* layer() { return inGame() ? GameLayerBase::instance : nullptr; }
    /// The running round's score, else the last round's.
    static int score() {
        if (GameLayerBase* running = layer(); running && running->getScoreNode()) {
            return running->getScoreNode()->getCurrentScore();
        }
        GlobalData* data = GlobalData::getInstance();
        return data->getGameScore(data->getGameType());
    }
    bool dying() const {
        GameLayerBase* running = layer();
        return running && (running->getGameStop() || running->actionByTag(GameLayerBase::kGameOverTag));
    }

    void tap(float x, float y) {
        game.down(x, y);
        game.frames(2);
        game.up(x, y);
        game.frames(1);
    }
    void playTap() {
        const auto& at = kPlayAt[taps++ % std::size(kPlayAt)];
        tap(at[0], at[1]);
    }

    /// Away in the background, then paused through the pause button when the screen has one:
    /// the score stands still; after the resume the round ends or scores again.
    void abuse(const std::string& moment) {
        SCOPED_TRACE(moment);
        int before = score();
        game.background();
        application.background();
        game.frames(kHeld);
        EXPECT_EQ(score(), before) << "scored in the background";
        game.foreground();
        application.foreground();
        if (inGame()) {
            bool wasDying = dying();
            tap(kPauseX, kPauseY);
            bool paused = inGame() && !GameLayerBase::instance->isVisible();
            if (!wasDying) {
                EXPECT_TRUE(paused) << "the pause button opened no dialog";
            }
            if (paused) {
                before = score();  // the game ran on while the finger was on the button
                game.frames(kHeld);
                EXPECT_EQ(score(), before) << "scored while paused";
                EXPECT_TRUE(inGame()) << "the round ended while paused";
                // Away again while paused: the dialog is still there on the return.
                game.background();
                application.background();
                game.frames(kHeld);
                game.foreground();
                application.foreground();
                game.frames(2);
                EXPECT_EQ(score(), before);
                EXPECT_FALSE(GameLayerBase::instance->isVisible()) << "the pause dialog went";
                tap(kResumeX, kResumeY);
                EXPECT_TRUE(GameLayerBase::instance->isVisible()) << "the resume button did not resume";
            }
            goesOn(before);
        }
    }

    /// Game over (or the hero's death before it) or a new point within a while of play; a
    /// game that these taps cannot score in at least moves on.
    void goesOn(int before) {
        bool moved = false;
        std::vector<harness::Shown> earlier = game.shown();
        for (int frame = 1; frame <= kGoesOnFrames; ++frame) {
            if (!inGame() || dying() || score() != before) {
                return;
            }
            step(frame);
            if (frame % kPlayEvery == 0) {
                std::vector<harness::Shown> now = game.shown();
                moved = moved || !same(earlier, now);
                earlier = std::move(now);
            }
        }
        EXPECT_TRUE(moved && GameLayerBase::instance->isVisible())
            << "stuck: neither a point, game over nor any motion after the resume";
    }
    /// One frame of play: a tap every so often.
    void step(int frame) {
        if (frame % kPlayEvery == 0) {
            playTap();
        } else {
            game.frames(1);
        }
    }
    static bool same(const std::vector<harness::Shown>& a, const std::vector<harness::Shown>& b) {
        auto key = [](const harness::Shown& s) { return std::tie(s.picture, s.text, s.x, s.y, s.w, s.h); };
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [&](const auto& x, const auto& y) { return key(x) == key(y); });
    }

    harness::Harness game;
    GameApplication application;
    int errorsBefore = 0;
    size_t taps = 0;
};

TEST_P(PauseAnyMoment, NeitherScoresNorStrandsTheRound) {
    ASSERT_TRUE(inGame());
    playTap();  // the instruction card takes the first touch
    abuse("just after the start");
    for (int frame = 1; frame <= kMidRun && inGame() && !dying(); ++frame) {
        step(frame);
    }
    if (inGame() && !dying()) {
        abuse("mid-run");
    }
    bool sawDying = false;
    for (int frame = 1; frame <= kRoundFrames && inGame(); ++frame) {
        if (dying() && !sawDying) {
            sawDying = true;
            abuse("dying");
            continue;
        }
        if (dying()) {
            game.frames(1);
        } else {
            step(frame);
        }
    }
    for (int frame = 0; frame < 10 && !gameOverShown(); ++frame) {
        game.frames(1);
    }
    if (inGame()) {
        // These taps cannot end this round: the pause dialog's home button does.
        tap(kPauseX, kPauseY);
        tap(kHomeX, kHomeY);
        game.frames(5);
        EXPECT_TRUE(harness::sceneIs(SceneType::Home)) << "the round could not be left";
        EXPECT_EQ(engine::errorCount(), errorsBefore) << "error lines";
        return;
    }
    ASSERT_TRUE(gameOverShown()) << "the round never ended";
    game.frames(30);
    int last = score();
    abuse("on the game-over screen");
    game.frames(60);
    EXPECT_EQ(score(), last);
    // The round over, the screen still leads on: the back key goes home.
    game.back();
    for (int frame = 0; frame < 10 && !harness::sceneIs(SceneType::Home); ++frame) {
        game.frames(1);
    }
    EXPECT_TRUE(harness::sceneIs(SceneType::Home));
    EXPECT_EQ(engine::errorCount(), errorsBefore) << "error lines";
}

std::string gameName(const testing::TestParamInfo<GameType>& info) {
    return "Game" + std::to_string(toInt(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PauseAnyMoment, testing::ValuesIn(everyGame()), gameName);

}  // namespace
