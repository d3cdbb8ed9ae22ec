/*
 * Drives a scale button and a check box with touches and checks their size, picture, callbacks and
 * click sound. The fixture puts a recorder behind the audio engine and registers blank sprite
 * frames under the names the buttons ask for. Each item is placed through a menu, and the tests
 * then touch its position and run frames for the animations.
 */
#include <gtest/gtest.h>

#include "Classes/MusicManager.h"
#include "Classes/view/CheckBox.h"
#include "Classes/view/VKScaleButton.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/Harness.h"

namespace {

/// A 621 x 960 window shows a canvas 1242 units wide.
harness::Options wideCanvas() {
    harness::Options options;
    options.width = 621;
    return options;
}

class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // The audio engine is a shared instance that outlives the fixture, so TearDown must take
        // the recorder out again before audio_ is destroyed.
        engine::AudioEngine::instance().setBackend(&audio_);
        for (const char* name : {"btn.png", "on.png", "off.png"}) {
            // The frames have no texture, only a size of 200 x 200, which gives the buttons an
            // area to touch.
            engine::SpriteFrameCache::instance().add(
                name, engine::SpriteFrame::create(nullptr, {{0, 0}, {200, 200}}));
        }
        game_.run(scene_);
    }
    void TearDown() override { engine::AudioEngine::instance().setBackend(nullptr); }

    template <class Item>
    Item* place(Item* item) {
        item->setPosition(600, 900);
        engine::Menu* menu = engine::Menu::create(item);
        // With the menu at the origin the item's own position is also its place on the canvas, so
        // touches at (600, 900) hit its centre.
        menu->setPosition(0, 0);
        scene_->addChild(menu);
        return item;
    }
    size_t clicks() const {
        return size_t(std::count_if(audio_.effects.begin(), audio_.effects.end(),
                                    [](auto& f) { return f.ends_with("sound_gl_button.mp3"); }));
    }

    harness::Harness game_{wideCanvas()};
    AudioRecorder audio_;
    engine::Scene* scene_ = engine::Scene::create();
};

TEST_F(ButtonTest, GrowsWhilePressedAndClicksOnRelease) {
    int taps = 0;
    VKScaleButton* button = place(VKScaleButton::create("btn.png", [&](engine::MenuItem*) { ++taps; }));
    // The resting scale follows the canvas width: 1242 / 1080 = 1.15. Pressing multiplies it by
    // 1.2, which gives the 1.38 below.
    EXPECT_NEAR(button->getInitScale(), 1.15f, 1e-5);
    EXPECT_NEAR(button->scale(), 1.15f, 1e-5);

    game_.down(600, 900);
    game_.frames(6);
    EXPECT_NEAR(button->scale(), 1.38f, 1e-4);
    game_.move(1000, 100);  // dragged off: back to rest, no action
    game_.frames(6);
    EXPECT_NEAR(button->scale(), 1.15f, 1e-4);
    game_.up(1000, 100);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(clicks(), 0u);

    game_.tap(600, 900);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(ButtonTest, AToggleFlipsAndTellsItsCallbacks) {
    std::vector<bool> told;
    CheckBox* box = place(CheckBox::create(
        "on.png", "off.png", "off.png", [&](CheckBox*) { told.push_back(true); },
        [&](CheckBox*) { told.push_back(false); }));
    ASSERT_NE(box, nullptr);
    // Reads the picture anew on each call, because a tap changes which sprite frame the box shows.
    auto shown = [box] { return static_cast<engine::Sprite*>(box->normalImage())->frame(); };
    auto& frames = engine::SpriteFrameCache::instance();
    EXPECT_EQ(shown(), frames.find("on.png"));

    game_.tap(600, 900);
    EXPECT_FALSE(box->getOpenStatus());
    EXPECT_EQ(shown(), frames.find("off.png"));
    game_.tap(600, 900);
    EXPECT_EQ(shown(), frames.find("on.png"));
    // The box starts switched on, so the first tap reports off and the second on.
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(clicks(), 2u);

    box->setCanUnSelect(false);  // a radio button stays on
    game_.tap(600, 900);
    EXPECT_TRUE(box->getOpenStatus());
    // The refused tap runs neither callback, so the list keeps its two entries.
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
