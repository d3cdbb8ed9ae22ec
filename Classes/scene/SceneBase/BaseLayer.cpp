/*
 * Gives a screen its common parts: the back key, a background and a few corner buttons. The key
 * listener lives from onEnter() to onExit(), and the back key acts by the current scene type, not
 * by the layer that hears it. The add methods are independent of one another and place their parts
 * from the window's size, so a screen calls just those it wants.
 */
#include "Classes/scene/SceneBase/BaseLayer.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/FriendCode/FriendCodeButton.h"
#include "Classes/scene/SceneBase/GLCoinUI.h"
#include "Classes/util/FriendCodeManager.h"
#include "Classes/view/ButtonGenerator.h"
#include "Classes/view/VideoButton.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "helper/PlatformUtil.h"

namespace {

constexpr int kBackgroundZ = -10;
constexpr int kCoinUIZ = 100;
constexpr float kCoinUIRight = 30, kCoinUITop = 60;  // from the window's top right corner
constexpr float kVideoButtonTop = 300;               // below the window's top
constexpr float kFriendCodeTop = 320;
constexpr float kSettingCorner = 75;  // in from the top left corner, both ways
constexpr float kSettingScale = 0.6f;

engine::Size window() {
    return engine::director().visibleSize();
}

// With the menu at 0, 0 an item's position counts from the layer's own origin, so callers can
// place buttons by window measures.
engine::Menu* menuAtOrigin(engine::MenuItem* item) {
    auto* menu = engine::Menu::create(item);
    menu->setPosition({0, 0});
    return menu;
}

}  // namespace

void BaseLayer::onEnter() {
    // The running flag has to be read before the base call, which sets it.
    if (isRunning()) {
        return;  // entering twice adds no second listener
    }
    engine::Layer::onEnter();
    engine::director().events().addKeyListener(this, [this] { onKeyReleased(kBackKeyCode); });
}

void BaseLayer::onExit() {
    if (!isRunning()) {
        return;
    }
    engine::Layer::onExit();
    // Without this a key press could still call into a layer that has left the stage.
    engine::director().events().removeAll(this);
}

void BaseLayer::onKeyReleased(int keyCode) {
    engine::logDebug("onKeyReleased keycode:{}", keyCode);
    if (keyCode != kBackKeyCode) {
        return;
    }
    SceneManager* scenes = SceneManager::getInstance();
    // Back quits from the first page and the home screen, goes home from the game-over screen, and
    // does nothing elsewhere, a running game included.
    switch (scenes->getSceneType()) {
        case SceneType::FirstPage:
        case SceneType::Home:
            PlatformUtil::getInstance()->quitGame();
            break;
        case SceneType::GameOver:
            scenes->gotoScene(SceneType::Home);
            break;
        default:
            break;
    }
}

engine::Sprite* BaseLayer::addBackground(const std::string& file) {
    auto* background = engine::Sprite::create(file);
    engine::Size picture = background->contentSize();
    engine::Size w = window();
    background->setPosition(w.width / 2, w.height / 2);
    // Each axis is stretched on its own to fill the window, so proportions can change: a 1000 by
    // 1000 picture on a 1080 by 1920 window gets 1.08 and 1.92. A picture with no size keeps its
    // scale, which avoids a division by zero.
    if (picture.width > 0 && picture.height > 0) {
        background->setScale(w.width / picture.width, w.height / picture.height);
    }
    addChild(background, kBackgroundZ);
    return background;
}

void BaseLayer::addBackgroundWithColor(engine::Color4B colour) {
    addChild(engine::LayerColor::create(colour), kBackgroundZ);
}

void BaseLayer::addVarBg() {
    addBackground("background.jpg");
}

void BaseLayer::addVarBgAndViews() {
    addBackground("background.jpg");
}

void BaseLayer::addCoinUI() {
    // Each call adds another display, and coinUI_ points to the latest.
    coinUI_ = GLCoinUI::create();
    addChild(coinUI_, kCoinUIZ);
    coinUI_->setPosition(window().width - kCoinUIRight, window().height - kCoinUITop);
}

void BaseLayer::addGetCoinVideButton() {
    auto* button = VideoButton::create();
    button->setPosition(window().width / 2, window().height - kVideoButtonTop);
    addChild(menuAtOrigin(button));
    button->runScaleAction();
}

void BaseLayer::addFriendCodeButton() {
    // With every friend code place filled there is nothing more to enter, so no button is added.
    if (FriendCodeManager::getInstance()->isFullOfFilledFriendCodes()) {
        return;
    }
    auto* button = FriendCodeButton::create();
    // Half its width in, a centred button touches the left edge: one 200 wide stands at x 100.
    button->setPosition(button->contentSize().width / 2, window().height - kFriendCodeTop);
    addChild(menuAtOrigin(button));
}

void BaseLayer::addSettingButton() {
    VKScaleButton* button = ButtonGenerator::getInstance()->getSettingButton();
    button->initScale(kSettingScale);
    button->setPosition(kSettingCorner, window().height - kSettingCorner);
    addChild(menuAtOrigin(button));
}
