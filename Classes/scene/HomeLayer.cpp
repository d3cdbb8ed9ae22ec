/*
 * Builds the home screen: background, title, a carousel of game tiles and a row of two buttons.
 * The number of tiles is worked out first because initLogos depends on it. The menu's game list
 * sets the tiles' order, and saved user data decides whether a letter tile is added and which tile
 * the carousel starts on.
 */
#include "Classes/scene/HomeLayer.h"

#include <algorithm>
#include <vector>

#include "Classes/GameInfoManager.h"
#include "Classes/scene/LogoNode.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/util/UserData.h"
#include "Classes/view/ButtonGenerator.h"
#include "Classes/view/ScrollSelectLayer.h"
#include "engine/core/Director.h"
#include "helper/share/ADHelper.h"

namespace {

constexpr float kTitleScale = 0.9f;
constexpr float kTitleTop = 100;  // from the window's top to the title's top
constexpr float kRowY = 280;      // the buttons' row
constexpr float kSettingsRight = 300;
constexpr float kPromotionDelay = 0.001f;

engine::Size window() {
    return engine::director().visibleSize();
}

const std::vector<GameType>& menuGames() {
    return GameInfoManager::getInstance()->menuGames;
}

bool everyGameEntered() {
    UserData* data = UserData::getInstance();
    // An empty menu counts as fully entered, since all_of is true for no elements.
    return std::ranges::all_of(menuGames(), [data](GameType game) {
        return data->getGameObjectValue(game, GameObjectType::Entered) != 0;
    });
}

/// Where the last chosen game stands in the menu, or 0.
int lastChosenIndex() {
    auto last = static_cast<GameType>(UserData::getInstance()->getValue(UserDataType::LastGameType));
    auto found = std::ranges::find(menuGames(), last);
    return found == menuGames().end() ? 0 : int(found - menuGames().begin());
}

}  // namespace

bool HomeLayer::init() {
    calculateLogoNumber();
    addVarBgAndViews();
    initTitle();
    initLogos();
    initButtons();
    if (ADHelper::getInstance()->getInappPrepare()) {
        // The short delay lets init return before the layer is shown, so it does not open while
        // this screen is still being built.
        scheduleOnce(
            "HomeLayer__init", [](float) { ADHelper::getInstance()->showADLayer(); }, kPromotionDelay);
    }
    return true;
}

void HomeLayer::calculateLogoNumber() {
    logoNumber_ = int(menuGames().size());
    // The extra tile appears once each menu game has been entered, and only while LetterOpened is
    // 0: eight games then give nine tiles.
    if (everyGameEntered() && UserData::getInstance()->getValue(UserDataType::LetterOpened) == 0) {
        ++logoNumber_;
    }
}

void HomeLayer::initTitle() {
    auto* title = GLSPrite::create("title.png");
    title->setScale(kTitleScale);
    // contentSize leaves out the scale, so it is multiplied in. A title 200 high is shown 180
    // high, and in a 1920 high window its centre is at 1920 - 100 - 90 = 1730.
    title->setPosition(window().width / 2,
                       window().height - kTitleTop - title->contentSize().height * kTitleScale / 2);
    addChild(title);
}

void HomeLayer::initLogos() {
    std::vector<ScrollNode*> tiles;
    for (int i = 0; i < logoNumber_; ++i) {
        // The one index past the menu's games is the letter tile, which therefore comes last.
        GameType type = size_t(i) < menuGames().size() ? menuGames()[size_t(i)] : kLetterTileType;
        tiles.push_back(LogoNode::create(type, window().width / 2));
    }
    // The starting index is looked up among the menu's games; a stored game that is not there
    // falls back to the first tile.
    addChild(ScrollSelectLayer::create(tiles, window().width / 2, window().height / 2, 1, lastChosenIndex()));
}

void HomeLayer::initButtons() {
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    VKScaleButton* theme = buttons->getThemeButton();
    VKScaleButton* settings = buttons->getSettingButton();
    theme->initScale(1);
    settings->initScale(1);
    theme->setPosition(window().width / 2, kRowY);
    settings->setPosition(window().width / 2 + kSettingsRight, kRowY);
    auto* menu = engine::Menu::create(theme, settings);
    // With the menu at the origin, the buttons' positions above count from the window's corner.
    menu->setPosition(0, 0);
    addChild(menu);
}
