/*
 * Fills the dialog when it is created: the inherited background, close button and title come
 * first, then one menu holding four buttons from the shared ButtonGenerator.
 */
#include "Classes/scene/SettingLayer.h"

#include "Classes/view/ButtonGenerator.h"
#include "engine/core/Director.h"

namespace {

constexpr float kMenuRaise = 100;  // the button block's centre above the window's centre
constexpr float kColumn = 140;     // each column's distance from the centre line
// Measured from the menu, which is itself raised by 100, so the rows lie 14 above and 266 below
// the window's centre.
constexpr float kUpperRow = -86, kLowerRow = -366;

}  // namespace

bool SettingLayer::init() {
    engine::Size w = engine::director().visibleSize();
    addVarBgAndViews();
    addCloseButton({});
    addTitle("title_settings.png");
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    auto* menu = engine::Menu::create();
    menu->setPosition(w.width / 2, w.height / 2 + kMenuRaise);
    const std::pair<MenuItemSpread*, engine::Vec2> items[] = {
        {buttons->getGlobalShareButton(), {kColumn, kUpperRow}},
        {buttons->getCommentButton(), {-kColumn, kUpperRow}},
        {buttons->generateMusicButton(), {kColumn, kLowerRow}},
        {buttons->generateSoundButton(), {-kColumn, kLowerRow}},
    };
    for (const auto& [item, at] : items) {
        // Relative to the menu, so moving the menu moves the whole block.
        item->setPosition(at);
        menu->addChild(item);
    }
    addChild(menu);
    return true;
}
