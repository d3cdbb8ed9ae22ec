// The screen adders that no screen calls: the reward-video button for coins and its pulse,
// the friend-code button, the settings button, and the empty game layer.
#include <gtest/gtest.h>

#include "Classes/GlobalData.h"
#include "Classes/scene/FriendCode/FriendCodeButton.h"
#include "Classes/scene/FriendCode/FriendCodeLayer.h"
#include "Classes/scene/SceneBase/GeminiGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/FriendCodeManager.h"
#include "Classes/util/UserData.h"
#include "Classes/view/VideoButton.h"
#include "engine/core/Log.h"
#include "engine/host/RecordingHost.h"
#include "engine/input/NotificationCenter.h"
#include "helper/PlatformUtil.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// Gives each test a bare screen in the scene and a host that records calls. The tests call one
// adder on the screen and then search the whole scene for what it put there.
class SpareAdders : public ScreenTest {
protected:
    SpareAdders() {
        loadAtlases(false);
        engine::setHost(&host);
        screen = add(BaseLayer::create());
    }
    // The host is a member, so the platform side must stop pointing at it before it is destroyed.
    ~SpareAdders() override { engine::setHost(nullptr); }

    // Null means none or more than one, so an adder that put two buttons on the screen fails the
    // checks for a button as well.
    template <class T>
    T* only() {
        std::vector<T*> found = allOf<T>(scene);
        return found.size() == 1 ? found.front() : nullptr;
    }

    engine::RecordingHost host;
    BaseLayer* screen = nullptr;
};

TEST_F(SpareAdders, TheVideoButtonPulsesNearTheTop) {
    screen->addGetCoinVideButton();
    VideoButton* button = only<VideoButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->worldPosition().x, 540);
    // Positions are measured from the bottom of a screen 1920 high, so this is 300 below the top.
    EXPECT_FLOAT_EQ(button->worldPosition().y, 1920 - 300);
    // One half of the pulse takes 0.7 s: up to 1.03 here, and back to 1 after the second wait.
    game.seconds(0.7f);
    EXPECT_NEAR(button->scale(), 1.03f, 1e-3);
    game.seconds(0.7f);
    EXPECT_NEAR(button->scale(), 1, 1e-3);
}

TEST_F(SpareAdders, TheFriendCodeButtonOpensTheDialogAndGoesWhenTheCodesAreFull) {
    screen->addFriendCodeButton();
    FriendCodeButton* button = only<FriendCodeButton>();
    ASSERT_NE(button, nullptr);
    // Half its own width from the left side of the screen, whatever the size of its picture.
    EXPECT_FLOAT_EQ(button->worldPosition().x, button->contentSize().width / 2);
    EXPECT_FLOAT_EQ(button->worldPosition().y, 1920 - 320);
    game.tap(button->worldPosition().x, button->worldPosition().y);
    game.frames(1);
    ASSERT_NE(FriendCodeLayer::shown(), nullptr);
    // The dialog hangs on the scene, not on the screen that holds the button.
    EXPECT_EQ(FriendCodeLayer::shown()->parent(), scene);
    // Posted by hand in place of a real last code: the button has to react to the event alone. The
    // frame after it lets the removal happen.
    engine::NotificationCenter::instance().post("EVENT_FRIENDCODE_FULL");
    game.frames(1);
    EXPECT_EQ(only<FriendCodeButton>(), nullptr);

    // Builds "c0,c1,c2" and so on up to the limit. These are no valid codes; the number of entries
    // is enough to count as full.
    std::string full;
    for (int i = 0; i < FriendCodeManager::kMaxFilledCodes; ++i) {
        full += (i ? ",c" : "c") + std::to_string(i);
    }
    store.setString("_______FILLED_DORVINCODES", full);
    // With a full list the adder must add nothing, rather than a button that goes away later.
    screen->addFriendCodeButton();
    EXPECT_EQ(only<FriendCodeButton>(), nullptr);
}

TEST_F(SpareAdders, TheSettingButtonSitsInTheTopLeftCorner) {
    screen->addSettingButton();
    auto buttons = allOf<VKScaleButton>(scene);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_FLOAT_EQ(buttons.front()->scale(), 0.6f);
    // The initial scale is checked too, since the current one alone would not show that it had
    // been left at another value.
    EXPECT_FLOAT_EQ(buttons.front()->getInitScale(), 0.6f);
    EXPECT_FLOAT_EQ(buttons.front()->worldPosition().x, 75);
    EXPECT_FLOAT_EQ(buttons.front()->worldPosition().y, 1920 - 75);
}

TEST_F(SpareAdders, TheEmptyGameLayerHasTheFrameAndAScore) {
    // The counter may already hold errors from earlier tests, so the count is compared with its
    // value before the layer was made.
    int errors = engine::errorCount();
    GeminiGameLayer* layer = add(GeminiGameLayer::create());
    game.frames(1);
    // Both static pointers, the layer's own and that of its base, have to name the new layer.
    EXPECT_EQ(GeminiGameLayer::instance, layer);
    EXPECT_EQ(GameLayerBase::instance, layer);
    ASSERT_NE(layer->getScoreNode(), nullptr);
    EXPECT_EQ(layer->getScoreNode()->getCurrentScore(), 0);
    EXPECT_NE(layer->getGameBackground(), nullptr);
    EXPECT_NE(layer->getGameSpeedController(), nullptr);
    EXPECT_EQ(engine::errorCount(), errors);
    layer->removeFromParent();
    game.frames(1);
    EXPECT_EQ(GeminiGameLayer::instance, nullptr);  // nothing reaches a freed layer through it
}

}  // namespace
