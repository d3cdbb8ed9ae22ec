#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLCoinEvents.h"
#include "Classes/scene/SceneBase/GLCoinUI.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Label.h"
#include "tests/framework/ActionTestFixture.h"
#include "tests/framework/Pictures.h"
#include "tests/game/AudioRecorder.h"

namespace {

// Ten digits side by side, each 210 wide and 280 high. At height 90 a digit is 210 x 90 / 280 =
// 67.5 wide, so "123" measures 202.5.
constexpr int kDigitsWidth = 210 * 10, kDigitsHeight = 280;

class CoinTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        addPicture("gl_number_bl.png", kDigitsWidth, kDigitsHeight);
        addPicture("gl_ui_coin.png", 100, 100);
        UserData::getInstance()->setValue(UserDataType::Coins, 10);
        ui = GLCoinUI::create();
        scene->addChild(ui);
    }
    /// The numbers that show, in draw order.
    std::vector<int> shownNumbers() const {
        std::vector<int> numbers;
        for (engine::Node* child : ui->children()) {
            // The cast passes over the coin icon, and the visibility check passes over hidden
            // labels. The text must begin with a number, because std::stoi throws otherwise.
            auto* label = dynamic_cast<VKLabel*>(child);
            if (label && label->isVisible()) {
                numbers.push_back(std::stoi(label->getString()));
            }
        }
        return numbers;
    }

    GLCoinUI* ui = nullptr;
};

}  // namespace

TEST_F(CoinTest, LabelsDrawFromTheAtlasOfTheirTypeAtTheAskedHeight) {
    VKLabel* black = VKLabel::create(VKLabelType::Black, 90);
    VKLabel* white = VKLabel::create(VKLabelType::White, 90);
    black->setNumber(123);
    white->setNumber(123);
    EXPECT_FLOAT_EQ(black->getOriginScale(), 90.f / 280);
    EXPECT_FLOAT_EQ(black->getLength(), 3 * 210 * 90.f / 280);
    EXPECT_EQ(white->getLength(), 0);  // only the black digits are loaded here
    EXPECT_EQ(black->getCurNumber(), 123);
    EXPECT_EQ(black->anchor(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(CoinTest, LabelDigitsFollowTheLabelsFadeAndColour) {
    VKLabel* label = VKLabel::create(VKLabelType::Black, 90);
    scene->addChild(label);
    label->setColor({255, 255, 255});
    label->run(engine::fadeOut(0.2f));
    // Halfway through the 0.2 s fade, 255 has dropped to about 128; the tolerance of 2 allows for
    // rounding and frame steps.
    seconds(0.1f);
    auto* digits = label->children().front();
    EXPECT_NEAR(digits->opacity(), 128, 2);
    EXPECT_EQ(digits->color(), (engine::Color3B{255, 255, 255}));
}

TEST_F(CoinTest, CounterFollowsTheCoinNotificationAndPopsForASender) {
    EXPECT_EQ(shownNumbers(), std::vector<int>{10});
    UserData::getInstance()->setValue(UserDataType::Coins, 25);
    engine::NotificationCenter::instance().post(kCoinChangedEvent);
    EXPECT_EQ(shownNumbers(), std::vector<int>{25});
    engine::Node* icon = ui->children().front();
    // A post without a sender changes the number but leaves the icon still; passing the counter as
    // sender is what starts the pop below.
    EXPECT_EQ(icon->runningActionCount(), 0);

    engine::NotificationCenter::instance().post(kCoinChangedEvent, ui);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(icon->scale(), 0.9f);
    seconds(0.1f);
    EXPECT_FLOAT_EQ(icon->scale(), 0.75f);
}

TEST_F(CoinTest, GainIsStoredAtOnceAndCountedUpOnScreen) {
    ui->addCoinsWithAction(3, 0.6f);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::Coins), 13);
    std::vector<std::vector<int>> seen;
    // Three coins over 0.6 s make one step every 0.2 s. Each pass reads before it waits, so the
    // readings fall at 0, 0.2, 0.4 and 0.6 s.
    for (int step = 0; step < 4; ++step) {
        seen.push_back(shownNumbers());
        seconds(0.2f);
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{10}, {11}, {12}, {13}}));
    harness.frames(1);  // the counting label has gone
    EXPECT_EQ(ui->children().size(), 2u);
    EXPECT_EQ(shownNumbers(), std::vector<int>{13});
    // Two digits at height 60 are 45 wide each, and 80 more is added to them: 170 in all.
    EXPECT_FLOAT_EQ(ui->getLength(), 2 * 210 * 60.f / 280 + 80);
}

TEST_F(CoinTest, CounterStopsListeningWhenItGoes) {
    ui->removeFromParent();
    harness.frames(1);
    EXPECT_EQ(engine::NotificationCenter::instance().count(kCoinChangedEvent), 0);
}

TEST_F(CoinTest, ScoreShowsItsTextAfterTheDigitsAndSoundsOnlyWhenAsked) {
    AudioRecorder audio;
    engine::AudioEngine::instance().setBackend(&audio);
    ScoreNode* score = ScoreNode::create(90);
    scene->addChild(score);
    score->setAppendString("m");
    score->setScore(12);
    EXPECT_EQ(score->getLabel()->getString(), "12m");
    score->addScore(3, false);
    EXPECT_EQ(score->getLabel()->getString(), "15m");
    EXPECT_TRUE(audio.effects.empty());
    score->addScore(1, true);
    EXPECT_EQ(score->getCurrentScore(), 16);
    ASSERT_EQ(audio.effects.size(), 1u);
    // Only the end of the path is compared, so a folder in front of the file name does not matter.
    EXPECT_TRUE(
        audio.effects.front().ends_with(MusicManager::getInstance()->getEffectFileName(EffectType::Score)));
    // The recorder is a local of this test, so the engine has to let go of it before it is
    // destroyed.
    engine::AudioEngine::instance().setBackend(nullptr);

    score->addText("best", ScoreNode::TextType::LeftOfDigits);
    auto* text = dynamic_cast<engine::Label*>(score->children().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->outlineWidth(), 2);
    // Anchored at its right edge, the text grows leftwards and keeps its distance of 20 from the
    // score's origin, however long it is.
    EXPECT_EQ(text->anchor(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(text->position(), engine::Vec2(-20, 0));
}

TEST_F(CoinTest, ScoreCountsByItselfUntilItMeetsItsTargetExactly) {
    ScoreNode* score = ScoreNode::create(90);
    scene->addChild(score);
    score->startAutoUpdateScore(1, 2, 5);  // 2, 4, 6, ...: never exactly 5
    // Stopping half an interval after the fourth tick keeps frame rounding from changing the
    // count. The score has passed 5 and gone on to 8, because only an equal score ends the
    // counting.
    seconds(4.5f);
    EXPECT_EQ(score->getCurrentScore(), 8);
    // The second run counts 2, 4, 6 and stops at 3 s; the rest of the wait shows that no further
    // step comes. Had it gone on from 8, it could never have met 6.
    score->refreshScore();
    score->startAutoUpdateScore(1, 2, 6);
    seconds(5.5f);
    EXPECT_EQ(score->getCurrentScore(), 6);
    EXPECT_EQ(score->getLabel()->getString(), "6");
}
