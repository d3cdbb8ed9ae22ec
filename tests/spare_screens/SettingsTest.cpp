/*
 * Opens the settings dialog the way a player does, by tapping its button, and then checks the
 * layout and the effect of its controls. Positions are compared in world coordinates, and the same
 * points are tapped later to work the switches and the close button. The switches are judged by
 * the state MusicManager reports, and closing by the dialog's absence from the scene.
 */
#include "Classes/MusicManager.h"
#include "Classes/scene/SettingLayer.h"
#include "Classes/view/ButtonGenerator.h"
#include "Classes/view/CheckBox.h"
#include "tests/spare_screens/SpareFixture.h"

namespace {

class SettingsTest : public SpareTest {
protected:
    // Returns null unless exactly one dialog is open after the tap, so callers must check the
    // result before using it.
    SettingLayer* openFromTheButton() {
        VKScaleButton* button = ButtonGenerator::getInstance()->getSettingButton();
        button->setPosition(100, 100);
        auto* menu = engine::Menu::create(button);
        // With the menu at the origin, the button's position is also the point on the screen that
        // is tapped.
        menu->setPosition(0, 0);
        scene->addChild(menu);
        game.tap(100, 100);
        game.frames(1);
        std::vector<SettingLayer*> open = allOf<SettingLayer>(scene);
        return open.size() == 1 ? open.front() : nullptr;
    }
};

TEST_F(SettingsTest, TheSettingsButtonOpensTheDialogWithItsFourButtonsAroundTheCentre) {
    SettingLayer* settings = openFromTheButton();
    ASSERT_NE(settings, nullptr);
    std::vector<engine::Vec2> centres;
    for (MenuItemSpread* item : allOf<MenuItemSpread>(settings)) {
        centres.push_back(item->worldPosition());
    }
    // The close button first, then share, rating, music and sound.
    const std::vector<engine::Vec2> expected{
        {30 + 54, 1920 - 30 - 54}, {680, 974}, {400, 974}, {680, 694}, {400, 694}};
    // Fatal on a mismatch, since the loop below indexes both lists. Apart from the close button,
    // the centres lie 140 to either side of (540, 834).
    ASSERT_EQ(centres.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(centres[i].x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(centres[i].y, expected[i].y, 0.01f) << i;
    }
    bool titled = false;
    for (engine::Sprite* sprite : allOf<engine::Sprite>(settings)) {
        // Some sprites may have no frame, so that is tested before the name is read.
        titled |= sprite->frame() && sprite->frame()->name() == "title_settings.png" &&
                  sprite->position() == engine::Vec2{540, 1920 - 400};
    }
    EXPECT_TRUE(titled);
}

TEST_F(SettingsTest, TheSwitchesChangeTheStoredSoundAndTheCrossClosesTheDialog) {
    SettingLayer* settings = openFromTheButton();
    ASSERT_NE(settings, nullptr);
    // The switch toggles, so music has to be on for the tap to prove that it turns off.
    ASSERT_TRUE(MusicManager::getInstance()->getMusicOpen());
    game.tap(680, 694);
    game.frames(1);
    EXPECT_FALSE(MusicManager::getInstance()->getMusicOpen());
    game.tap(400, 694);
    game.frames(1);
    EXPECT_FALSE(MusicManager::getInstance()->getEffectOpen());
    // The close button's centre, 30 + 54 = 84 from the left and from the top.
    game.tap(84, 1920 - 84);
    game.frames(1);
    EXPECT_TRUE(allOf<SettingLayer>(scene).empty());
}

}  // namespace
