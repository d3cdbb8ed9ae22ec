// Every game that can be revived: played until its hero dies, offered to continue in place of
// the end of its round, revived through a watched video, and played on to its next end, all
// under the sanitizers.
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "helper/PlatformUtil.h"
#include "tests/continue/ContinueRun.h"

namespace {

/// A player's move, made every `tapEvery` frames in place of a tap.
using Move = void (*)(harness::Harness& game);

/// Up and at once right: a queue that turns back into itself.
void upThenRight(harness::Harness& game) {
    game.down(540, 900);
    game.move(540, 1000);
    game.up(540, 1000);
    game.down(540, 900);
    game.move(640, 900);
    game.up(640, 900);
}

struct Revivable {
    const char* name;
    GameType type;
    int tapEvery = 20;             // frames between taps at the window's centre; 0 waits
    engine::Vec2 at = {540, 960};  // where the taps go
    Move move = nullptr;           // instead of the tap
    bool stub = false;             // the revive only writes an assertion line
};

// One row per game with a revive of its own: a game that arrives adds one line.
const Revivable kGames[] = {
    {"Ladder", GameType::Ladder, 20, {270, 960}},
    {"LadderManual", GameType::LadderManual, 20, {270, 960}},
    {"TwoThree", GameType::TwoThree},
    {"Flappy", GameType::Flappy, 0},
    {"Relay", GameType::Relay},
    {"OnRush", GameType::OnRush, 0},
    {"CatGame", GameType::CatGame, 17},
    {"FillAll", GameType::FillAll, 0},
    {"Orbitum", GameType::Orbitum},
    {"SwingMan", GameType::SwingMan, 0},
    {"Thief", GameType::Thief, 0},
    {"JumpingFool", GameType::JumpingFool},
    {"StickHero", GameType::StickHero},
    {"Kungfu", GameType::Kungfu, 0},
    {"Circle", GameType::Circle},
    {"CrashCar", GameType::CrashCar, 0},
    {"Ninja", GameType::Ninja},
    {"JumpBall", GameType::JumpBall, 17},
    {"OneJump", GameType::OneJump, 0},
    {"SwingRope", GameType::SwingRope},
    {"DodgeBall", GameType::DodgeBall, 0},
    {"DoubleEater", GameType::DoubleEater, 0},
    {"GreedySnake", GameType::GreedySnake, 30, {}, upThenRight},
    {"FlyUp", GameType::FlyUp, 0},
    {"WalkAndRun", GameType::WalkAndRun, 0},
    {"Boxing", GameType::Boxing, 17},
    {"AA", GameType::AA},
    {"MrJump", GameType::MrJump, 0},
    {"AA2", GameType::AA2},
    {"CrazyRun", GameType::CrazyRun, 0, {540, 960}, nullptr, true},
    {"NerverDie02", GameType::NerverDie02, 0},
    {"ColorNinja02", GameType::ColorNinja02},
    {"OneMoreDash", GameType::OneMoreDash},
    {"FlappyBird", GameType::FlappyBird, 0},
    {"TrueMan", GameType::TrueMan, 0},
    {"OrbitHero", GameType::OrbitHero},
    {"CrossGrids", GameType::CrossGrids},
};

void PrintTo(const Revivable& row, std::ostream* out) {
    *out << row.name;
}

constexpr int kMaxFramesToDie = 60 * 90;
constexpr int kPlayOnFrames = 60 * 60;
constexpr int kPlayOnTapEvery = 20;
constexpr int kAtOnce = 15;         // a revived hero that dies sooner was not really revived
constexpr float kWatchTime = 1.5f;  // from the offer to the video's end

class Revive : public ::testing::TestWithParam<Revivable> {
protected:
    // Plays with the row's move every `every` frames (none when 0) until the round's end is
    // pending; answers the frames played, or 0 when the end did not come. No finger is down
    // when it returns.
    int playUntilTheEnd(int every, int maxFrames) {
        const Revivable& row = GetParam();
        bool down = false;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            if (every > 0 && frame % every == 0) {
                row.move ? row.move(run.game) : run.game.down(row.at.x, row.at.y);
                down = !row.move;
            } else if (down && frame % every == 2) {
                run.game.up(row.at.x, row.at.y);
                down = false;
            }
            run.game.frames(1);
            if (!run.inGame()) {
                ADD_FAILURE() << "the round ended unseen after " << frame << " frames";
                return 0;
            }
            if (run.endPending()) {
                if (down) {
                    run.game.up(row.at.x, row.at.y);
                }
                return frame;
            }
        }
        return 0;
    }

    ContinueRun run{GetParam().type};
};

TEST_P(Revive, AWatchedVideoRevivesTheRoundAndPlayGoesOnToItsNextEnd) {
    const Revivable& row = GetParam();
    run.closeCard();
    ASSERT_GT(playUntilTheEnd(row.tapEvery, kMaxFramesToDie), 0) << "the hero did not die";
    GameLayerBase* layer = run.layer();
    int score = layer->getScoreNode() ? layer->getScoreNode()->getCurrentScore() : 0;
    int errors = engine::errorCount();
    engine::Ref<GLContinueDialog> dialog = run.offer();
    run.whileOffered(kWatchTime);
    run.tapVideo();
    run.whileOffered(kWatchTime);
    ASSERT_TRUE(run.askedForVideo());
    PlatformUtil::getInstance()->videoADFinished();
    run.game.frames(1);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(run.layer(), layer);
    if (layer->getScoreNode()) {
        EXPECT_GE(layer->getScoreNode()->getCurrentScore(), score);
    }
    // A revived hero may wait for a touch to run again, so play on with taps in any case.
    int lasted = playUntilTheEnd(row.tapEvery > 0 ? row.tapEvery : kPlayOnTapEvery, kPlayOnFrames);
    if (row.stub) {
        EXPECT_EQ(lasted, 0);
        EXPECT_EQ(engine::errorCount() - errors, 1);
        return;
    }
    EXPECT_GE(lasted, kAtOnce) << "the revived round did not go on to a new end";
    for (int frame = 0; frame < 60 * 10 && run.inGame(); ++frame) {
        run.game.frames(1);
    }
    EXPECT_TRUE(harness::sceneIs(SceneType::GameOver));
    EXPECT_EQ(engine::errorCount(), errors);
}

INSTANTIATE_TEST_SUITE_P(EveryRevivableGame, Revive, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Revivable>& info) { return info.param.name; });

}  // namespace
