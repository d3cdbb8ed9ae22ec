// The continue offer inside the library that Java loaded: its video button reaches the Java
// host, and the host's own callback of a watched video revives the round.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/scene/SceneBase/GLContinueDialog.h"
#include "tests/bridge/jvm/JavaMachine.h"
#include "tests/ladder/LadderRun.h"

namespace {

TEST(JavaContinue, TheHostsWatchedVideoCallbackRevivesTheRound) {
    jclass host = testing_jvm::hostClass();
    JNIEnv* env = testing_jvm::env();
    LadderRun run(GameType::Ladder);
    run.tapLeft();  // the instruction card
    run.game.seconds(0.5f);
    ASSERT_TRUE(run.inGame());
    LARoleSprite* before = run.leader();
    engine::Ref<GLContinueDialog> dialog = GLContinueDialog::create(0);
    dialog->runEnter(EnterType::Immediately);
    run.game.frames(1);
    ASSERT_TRUE(run.layer()->getGamePause());
    testing_jvm::takeCalls();

    run.game.tap(run.width() / 2, run.height() / 2 - 300);  // the video button
    std::vector<std::string> calls = testing_jvm::takeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "handlerMsg 8"), calls.end())
        << ::testing::PrintToString(calls);
    env->CallStaticVoidMethod(host, env->GetStaticMethodID(host, "videoADFinished", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    run.game.frames(2);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_FALSE(run.layer()->getGamePause());
    EXPECT_NE(run.leader(), before);  // a new hero drops in
    run.game.seconds(0.5f);
    EXPECT_TRUE(run.inGame());
    EXPECT_EQ(testing_jvm::takeMachineOutput().find("WARNING"), std::string::npos);
}

}  // namespace
