/*
 * Builds the page once in init() and sizes and places its parts from the visible window. The title
 * swings by an endless action, and the buttons carry their own behaviour, so no per-frame code is
 * needed here. Both menus sit at the origin, which lets their buttons be placed in the layer's own
 * coordinates.
 */
#include "Classes/scene/FirstPageLayer.h"

#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/view/ButtonGenerator.h"
#include "Classes/view/VKScaleButton.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "helper/share/ADHelper.h"

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kTitleTop = 150;  // from the window's top to the title's top
constexpr float kBobHeight = 20;
constexpr float kBobTime = 1;  // each quarter of the swing
constexpr float kRowY = 280;   // the small buttons' row
constexpr float kRowGap = 300;
constexpr float kPromotionDelay = 0.001f;

engine::Size window() {
    return engine::director().visibleSize();
}

// One quarter of the title's swing, relative to where the title is.
engine::FiniteTimeAction* bob(float dy, VarType type) {
    return VKMoveVarBy::create(kBobTime, {0, dy}, type);
}

}  // namespace

bool FirstPageLayer::init() {
    addVarBg();
    initTitle();
    initPlayButton();
    initOtherButtons();
    if (ADHelper::getInstance()->getInappPrepare()) {
        // Put on a timer instead of called directly, so the promotion comes up after init() has
        // returned. It is scheduled only if the helper reports being prepared at this moment; a
        // later change is not noticed.
        scheduleOnce(
            "HomeLayer__init", [this](float) { showCrossPromotion(); }, kPromotionDelay);
    }
    return true;
}

void FirstPageLayer::initTitle() {
    auto* title = GLSPrite::create("title.png");
    // Half the title's height is taken off because the position is that of its centre: in a window
    // 1920 high, a title 200 high sits at 1920 - 150 - 100 = 1670.
    title->setPosition({window().width / 2, window().height - kTitleTop - title->contentSize().height / 2});
    addChild(title);
    // The four moves add up to zero, +20 - 20 - 20 + 20, so the title does not drift however often
    // they repeat. Slowing down towards both ends and speeding up towards the middle makes one
    // smooth swing of 4 s.
    title->run(engine::repeatForever(
        engine::sequence(bob(kBobHeight, VarType::Decelerate), bob(-kBobHeight, VarType::Accelerate),
                         bob(-kBobHeight, VarType::Decelerate), bob(kBobHeight, VarType::Accelerate))));
}

void FirstPageLayer::initPlayButton() {
    auto* play = VKScaleButton::create("btn_home_play.png", [](engine::MenuItem*) {
        SceneManager::getInstance()->gotoScene(SceneType::Home);
    });
    // Scales with the window against a canvas 1080 wide: a window of 720 gives 0.67.
    play->initScale(window().width / kCanvasWidth);
    play->setPosition({window().width / 2, window().height / 2});
    auto* menu = engine::Menu::create(play);
    menu->setPosition({0, 0});
    addChild(menu);
}

void FirstPageLayer::initOtherButtons() {
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    MenuItemSpread* row[] = {buttons->getThemeButton(), buttons->generateMusicButton(),
                             buttons->generateSoundButton()};
    auto* menu = engine::Menu::create();
    menu->setPosition({0, 0});
    // Starts one gap left of the middle, which centres exactly three buttons: a width of 1080
    // gives x 240, 540 and 840. Another button in the row needs another start.
    float x = window().width / 2 - kRowGap;
    for (MenuItemSpread* item : row) {
        item->initScale(1);
        item->setPosition({x, kRowY});
        menu->addChild(item);
        x += kRowGap;
    }
    addChild(menu);
}

void FirstPageLayer::initOtherButtonsIOS() {
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    VKScaleButton* theme = buttons->getThemeButton();
    VKScaleButton* settings = buttons->getSettingButton();
    theme->initScale(1);
    settings->initScale(1);
    theme->setPosition({window().width / 2, kRowY});
    settings->setPosition({window().width / 2 + kRowGap, kRowY});
    auto* menu = engine::Menu::create(theme, settings);
    menu->setPosition({0, 0});
    addChild(menu);
}

void FirstPageLayer::eventRoleChanged(engine::Object*) {
    if (role_) {
        role_->glRunRunAnim();
    }
}

void FirstPageLayer::showCrossPromotion() {
    ADHelper::getInstance()->showADLayer();
}
