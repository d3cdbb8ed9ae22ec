#include "Classes/scene/LogoNode.h"

#include <cmath>

#include "Classes/GameInfoManager.h"
#include "Classes/GlobalData.h"
#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/RemarkStar.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/ScreenText.h"
#include "Classes/util/UserData.h"
#include "engine/core/Director.h"

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kStarsAbove = 50;  // from the tile's top edge to the middle star
constexpr float kStarScale = 0.55f;
constexpr float kTitleSize = 60;
constexpr float kTitleGap = 40;  // between the tile's bottom edge and the title
constexpr float kDotGap = 25;    // after the title
constexpr float kDotScale = 0.25f;

std::string titleOf(GameType type) {
    if (type == kLetterTileType) {
        return std::string(inLanguage(deviceLanguage(), "Mail", "一封信"));
    }
    return GameInfoManager::getInstance()->gameInfos[type].title;
}

std::string pictureOf(GameType type) {
    if (type == kLetterTileType) {
        return "logo_mail.png";
    }
    return "logo_" + GameInfoManager::getInstance()->gameInfos[type].code + ".png";
}

}  // namespace

bool LogoNode::initWithGameType(GameType type, float width) {
    gameType_ = type;
    engine::Size window = engine::director().visibleSize();
    float s = width / (window.width * 0.5f);
    auto* logo = GLSPrite::create(pictureOf(type));
    logo->setPosition({0, 0});
    if (logo->contentSize().width > 0) {
        logo->setScale(width / logo->contentSize().width);
    }
    addChild(logo);
    engine::Size tile = logo->getFactSize(false);
    setContentSize(tile);

    RemarkStar* stars = RemarkStar::create(type);
    stars->setPosition({0, tile.height * 0.5f + kStarsAbove});
    stars->setScale(window.width / kCanvasWidth * kStarScale * s);
    addChild(stars);

    float t = s * window.width / kCanvasWidth;
    engine::Label* title = createScreenText(titleOf(type), kTitleSize);
    title->setScale(t);
    title->setPosition({0, -tile.height * 0.5f - kTitleGap * t - title->contentSize().height * 0.5f * t});
    addChild(title);

    if (type != kLetterTileType &&
        UserData::getInstance()->getGameObjectValue(type, GameObjectType::Entered) == 0) {
        auto* dot = engine::Sprite::create("home_dot.png");
        dot->setPosition(
            {title->positionX() + title->contentSize().width * 0.5f * t + kDotGap, title->positionY()});
        dot->setScale(std::sqrt(s) * kDotScale);
        addChild(dot);
    }
    return true;
}

void LogoNode::activate() {
    MusicManager::getInstance()->playEffect(EffectType::ChooseGame);
    UserData* data = UserData::getInstance();
    if (gameType_ == kLetterTileType) {
        data->setValue(UserDataType::LetterOpened, 1);
        SceneManager::getInstance()->gotoScene(SceneType::Letter);
        return;
    }
    data->setGameObectValue(gameType_, GameObjectType::Entered, 1);
    GlobalData::getInstance()->setGameType(gameType_);
    data->setValue(UserDataType::LastGameType, toInt(gameType_));
    SceneManager::getInstance()->gotoScene(SceneType::Game);
}
