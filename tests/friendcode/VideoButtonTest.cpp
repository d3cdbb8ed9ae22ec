// The reward-video button: its plate, price and coin, its click that asks the host for a
// video for coins, the hundred coins that the watched video pays, and its pulse.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/UserData.h"
#include "Classes/view/VideoButton.h"
#include "engine/audio/AudioEngine.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Sprite.h"
#include "helper/PlatformUtil.h"
#include "tests/game/AudioRecorder.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// Sets up one button inside a menu, with a recording host and recording audio, so that a tap at
// the button's position can be followed to the host call, the click sound and the stored coins.
class VideoButtonTest : public ScreenTest {
protected:
    VideoButtonTest() {
        loadAtlases(false);
        engine::setHost(&host);
        engine::AudioEngine::instance().setBackend(&audio);
        button = VideoButton::create();
        auto* menu = engine::Menu::create(button);
        // The menu lies at the origin, so the tests can tap at the button's own position, (540,
        // 1000).
        menu->setPosition({0, 0});
        button->setPosition(540, 1000);
        scene->addChild(menu);
        game.frames(1);
    }
    ~VideoButtonTest() override {
        // Host and audio recorder are members of the fixture; both are taken out of use here,
        // while they still exist.
        engine::AudioEngine::instance().setBackend(nullptr);
        engine::setHost(nullptr);
    }
    std::string coinKey() const { return UserData::getInstance()->getmodelByType(UserDataType::Coins).key; }

    engine::RecordingHost host;
    AudioRecorder audio;
    VideoButton* button = nullptr;
};

TEST_F(VideoButtonTest, ShowsAHundredCoinsOnItsPlate) {
    EXPECT_EQ(button->contentSize().width, 440);
    auto labels = allOf<VKLabel>(button);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front()->getString(), ":100");  // ':' shows the atlas's "+"
    // The plate is 440 wide, so 220 is its middle and the label sits 20 to the right of it.
    EXPECT_FLOAT_EQ(labels.front()->position().x, 220 + 20);
    EXPECT_FLOAT_EQ(labels.front()->position().y, 70);
    // The same as a scale of 65 / 280, about 0.232, written so that the intended size of 65 can be
    // read off.
    EXPECT_FLOAT_EQ(labels.front()->scale() * 280, 65);
    auto sprites = allOf<engine::Sprite>(button);
    // The coin is recognised by its place alone, x = 380. The comparison is exact, which works
    // because whole numbers of this size have exact float values.
    auto coin = std::find_if(sprites.begin(), sprites.end(),
                             [](engine::Sprite* s) { return s->position().x == 220 + 160; });
    ASSERT_NE(coin, sprites.end());
    EXPECT_FLOAT_EQ((*coin)->scale(), 0.85f);
}

TEST_F(VideoButtonTest, AWatchedVideoPaysAHundredCoinsOnce) {
    GlobalData::getInstance();  // it answers the host's news of a watched video
    // Starting from 50 shows that the reward is added to what is there: 150 in the end, where
    // replacing would give 100 and paying twice 250.
    store.setInt(coinKey(), 50);
    game.tap(540, 1000);
    game.frames(1);
    std::string click = MusicManager::getInstance()->getEffectFileName(EffectType::Button);
    EXPECT_EQ(std::count_if(audio.effects.begin(), audio.effects.end(),
                            [&](const std::string& path) { return path.ends_with(click); }),
              1);
    ASSERT_FALSE(host.callsOf("handlerMsg").empty());
    EXPECT_EQ(host.callsOf("handlerMsg").front().args.front(), engine::HostArg(8));  // a reward video
    PlatformUtil::getInstance()->videoADFinished();
    PlatformUtil::getInstance()->videoADFinished();  // asked for once, paid once
    // The payment is checked in the durable content, so some time has to pass for it to get there.
    game.seconds(0.2f);
    EXPECT_EQ(store.durableInt(coinKey()), 150);
}

TEST_F(VideoButtonTest, PulsesAroundTheScaleItHadWhenStarted) {
    button->setScale(0.5f);
    button->runScaleAction();
    game.seconds(0.7f);
    // The pulse is relative to the scale at its start: 0.5 * 1.03 = 0.515, not a fixed 1.03.
    EXPECT_NEAR(button->scale(), 0.515f, 1e-4);
    game.seconds(0.7f);
    EXPECT_NEAR(button->scale(), 0.5f, 1e-4);
    // By now 1.75 s have passed, halfway into the next growth, so a larger scale shows that the
    // pulse repeats.
    game.seconds(0.35f);
    EXPECT_GT(button->scale(), 0.5f);
}

}  // namespace
