/*
 * Suspends the running game as soon as the dialog is set up, then lays out a large resume button
 * above a row of three small ones. The resume button wakes the game and closes the dialog. Pausing
 * and resuming mirror each other, and both post their event even when there is no game layer.
 */
#include "Classes/scene/PauseLayer.h"

#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/view/ButtonGenerator.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kPlayScale = 0.85f;
constexpr float kPlayDrop = 50;  // below the window's centre
constexpr float kRowDrop = 400;  // the row of small buttons, below the centre
constexpr float kRowGap = 300;
constexpr float kRowScale = 0.9f;

}  // namespace

bool PauseLayer::init() {
    pauseGame();
    addVarBgAndViews();
    addTitle("title_pause.png");
    engine::Size window = engine::director().visibleSize();
    auto* resume = VKScaleButton::create("btn_home_play.png", [this](engine::MenuItem*) {
        resumeGame();
        runLeave();
    });
    // The button scales with the window: 0.85 at a width of 1080, 0.425 at 540.
    resume->initScale(window.width / kCanvasWidth * kPlayScale);
    resume->setPosition({window.width / 2, window.height / 2 - kPlayDrop});
    auto* menu = engine::Menu::create(resume);
    // With the menu at the origin, its items can be placed in window coordinates.
    menu->setPosition({0, 0});
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    MenuItemSpread* row[] = {buttons->getHomeButton(), buttons->generateMusicButton(),
                             buttons->generateSoundButton()};
    // Starting one gap left of the centre centres three items: at a width of 1080 they stand at
    // 240, 540 and 840.
    float x = window.width / 2 - kRowGap;
    for (MenuItemSpread* item : row) {
        item->initScale(kRowScale);
        item->setPosition({x, window.height / 2 - kRowDrop});
        menu->addChild(item);
        x += kRowGap;
    }
    addChild(menu);
    return true;
}

void PauseLayer::pauseGame() {
    if (GameLayerBase* game = GameLayerBase::instance) {
        // Called by hand, so the layer is suspended without leaving its parent; resumeGame() must
        // balance it with onEnter().
        game->onExit();
        game->setVisible(false);
    }
    engine::NotificationCenter::instance().post("EVENT_PAUSE");
}

void PauseLayer::resumeGame() {
    if (GameLayerBase* game = GameLayerBase::instance) {
        game->onEnter();
        game->setVisible(true);
    }
    engine::NotificationCenter::instance().post("EVENT_RESUME");
}
