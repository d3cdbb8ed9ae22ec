// The whole game inside the library that Java loaded: a round of Ladder played to its end
// reaches the Java host with the calls and arguments of a game over.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/GlobalData.h"
#include "tests/bridge/FreshProcess.h"
#include "tests/bridge/jvm/JavaMachine.h"
#include "tests/ladder/LadderRun.h"

namespace {

using Calls = std::vector<std::string>;

bool has(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(JavaGame, ARoundPlayedToItsEndReportsItsScoreToJava) {
    // The launch's calls come from singletons made at launch.
    inFreshProcess([](std::string&) {
        testing_jvm::hostClass();  // loads the library, which installs the Java host
        LadderRun run(GameType::Ladder);
        Calls launch = testing_jvm::takeCalls();
        EXPECT_TRUE(has(launch, "checkGameInfo"));
        EXPECT_TRUE(has(launch, "setMultTouchEnabled 0"));
        run.tapLeft();  // left from the middle runs off the staircase within six jumps
        for (int frame = 0; frame < 60 * 5 && run.inGame(); ++frame) {
            run.game.frames(1);
        }
        ASSERT_TRUE(run.gameOver());
        run.game.frames(2);
        int score = GlobalData::getInstance()->getGameScore(GameType::Ladder);
        EXPECT_GT(score, 0);
        Calls over = testing_jvm::takeCalls();
        EXPECT_TRUE(has(over, "handlerMsg 100")) << ::testing::PrintToString(over);
        EXPECT_TRUE(has(over, "reportScore " + std::to_string(score) + " 0"))
            << ::testing::PrintToString(over);
        EXPECT_EQ(testing_jvm::takeMachineOutput().find("WARNING"), std::string::npos);
    });
}

}  // namespace
