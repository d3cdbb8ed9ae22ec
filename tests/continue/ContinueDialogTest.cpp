// The continue offer over a running round: its count-down, declining, and the reward video
// through the host's answers, which revive the round or leave the offer waiting.
#include <gtest/gtest.h>

#include "Classes/GlobalData.h"
#include "Classes/scene/SceneBase/ContinueDownCount.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "helper/PlatformUtil.h"
#include "tests/continue/ContinueRun.h"

namespace {

class ContinueDialog : public ::testing::Test {
protected:
    ContinueDialog() {
        run.closeCard();
        run.game.seconds(0.5f);
        // An ASSERT cannot be used in a constructor, as it returns from the function. The offer
        // needs a round that is still running with no end pending.
        EXPECT_TRUE(run.inGame() && !run.endPending());
        // A score set by hand, which the tests look for in the stored result once the round has
        // ended.
        run.layer()->getScoreNode()->setScore(17);
        // Taken last, so that lines written while entering the game do not count against the
        // offer.
        errors = engine::errorCount();
    }

    ContinueRun run{GameType::Boxing};
    int errors = 0;  // lines written before the offer
};

TEST_F(ContinueDialog, CountsFiveToZeroAndEndsTheRoundASecondLater) {
    GLContinueDialog* dialog = run.offer();
    EXPECT_TRUE(run.layer()->getGamePause());
    ContinueDownCount* count = dialog->getDownCount();
    EXPECT_EQ(count->getString(), "5");
    for (int shown = 4; shown >= 0; --shown) {
        run.game.seconds(1);
        EXPECT_EQ(count->getString(), std::to_string(shown));
        // The opening 5 makes no tick; each change makes one. At 4 there has been 1, at 0 there
        // have been 5.
        EXPECT_EQ(run.effectsOf(EffectType::DownCount), 5 - shown);
        EXPECT_TRUE(run.inGame());
    }
    // Zero stays up for a full second, so the round ends six seconds after the offer opens. The
    // extra frames let the scene change.
    run.game.seconds(1);
    run.game.frames(3);
    EXPECT_TRUE(harness::sceneIs(SceneType::GameOver));
    EXPECT_EQ(GlobalData::getInstance()->getGameScore(GameType::Boxing), 17);
}

TEST_F(ContinueDialog, DecliningClicksAndEndsTheRoundAtOnce) {
    run.offer();
    // Stops in the middle of the count, so the end that follows comes from the tap and not from
    // the count-down.
    run.game.seconds(1.5f);
    run.tapDecline();
    run.game.frames(3);
    EXPECT_EQ(run.effectsOf(EffectType::Button), 1);
    EXPECT_TRUE(harness::sceneIs(SceneType::GameOver));
    EXPECT_EQ(GlobalData::getInstance()->getGameScore(GameType::Boxing), 17);
}

TEST_F(ContinueDialog, AWatchedVideoRevivesAndAFailedOneLeavesTheOfferWaiting) {
    GLContinueDialog* dialog = run.offer();
    // Holds the dialog past its leaving, because `isRunning()` is still asked of it after the
    // revive.
    engine::Ref<GLContinueDialog> keep = dialog;
    // Empties the record, so that the request found below must come from the tap.
    run.takeHostCalls();
    // One second has been counted off, so the dialog shows 4 when the video is asked for.
    run.game.seconds(1.2f);
    run.tapVideo();
    EXPECT_TRUE(run.askedForVideo());
    PlatformUtil::getInstance()->videoADFailed();
    // From 4 the count would have ended the round in about five seconds, so eight would show it
    // still running.
    run.game.seconds(8);  // the count stopped with the request
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_EQ(dialog->getDownCount()->getString(), "4");
    EXPECT_TRUE(run.inGame());

    // After a failure the same button must work again on the same dialog.
    run.tapVideo();
    PlatformUtil::getInstance()->videoADFinished();
    run.game.frames(2);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_FALSE(run.layer()->getGamePause());
    // Longer than the six seconds of a whole count-down, so even one started afresh would have
    // shown itself.
    run.game.seconds(7);  // no count-down is left to end the round
    EXPECT_TRUE(run.inGame());
    PlatformUtil::getInstance()->readyShowVideoAD(VKVideoType::Continue);
    // The answer arrives with no dialog to take it, and must not write an error line either.
    PlatformUtil::getInstance()->videoADFinished();  // the offer has gone: nothing is revived twice
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST_F(ContinueDialog, DrawsAboveTheGameAndSwallowsItsTouches) {
    GLContinueDialog* dialog = run.offer();
    EXPECT_GE(dialog->globalZ(), 10000);
    // The button has to share the dialog's height, or it could be drawn beneath it.
    EXPECT_EQ(dialog->getVideoButton()->globalZ(), dialog->globalZ());
    EXPECT_FLOAT_EQ(dialog->getVideoButton()->scale(), 1);
    int before = run.layer()->getScoreNode()->getCurrentScore();
    for (int i = 0; i < 4; ++i) {
        // Away from both of the dialog's buttons. The four taps take about 1.2 s, well within the
        // count, so the offer is still open when the score is compared.
        run.game.tap(200, 1500);
        run.game.seconds(0.3f);
    }
    EXPECT_EQ(run.layer()->getScoreNode()->getCurrentScore(), before);
    // The same call is refused first and granted once the host reports a video, so the host's
    // answer decides.
    EXPECT_FALSE(GLContinueDialog::enableContinue(0));
    run.host.setAnswer("hasVideo", true);
    EXPECT_TRUE(GLContinueDialog::enableContinue(0));
}

TEST(ContinueDialogText, DeclinesInTheDeviceLanguage) {
    for (auto [language, text] : {std::pair{engine::Language::English, "No, thank you"},
                                  std::pair{engine::Language::Chinese, "不，还是算了"}}) {
        // The language is part of the harness options given at construction, so each one needs an
        // application of its own.
        ContinueRun run(GameType::Boxing, language);
        run.closeCard();
        int errors = engine::errorCount();
        GLContinueDialog* dialog = run.offer();
        engine::Label* label = dialog->getDeclineItem()->label();
        EXPECT_EQ(label->text(), text);
        // The font changes with the language as well as the text.
        EXPECT_EQ(label->font(), language == engine::Language::Chinese ? "cn_content.ttf" : "en_content.ttf");
        EXPECT_EQ(engine::errorCount(), errors);
    }
}

}  // namespace
