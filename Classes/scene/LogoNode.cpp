/*
 * Builds a home screen tile around its logo and reacts to a tap on it. The logo is scaled to the
 * requested width first, and its resulting size becomes the node's content size, from which the
 * stars and the title are placed. The dot in turn is placed from the finished title. A tap stores
 * what was opened before it changes the scene.
 */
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
    // The letter has to be caught before the lookup, as its type 10000 has no entry in gameInfos;
    // pictureOf does the same.
    if (type == kLetterTileType) {
        return std::string(inLanguage(deviceLanguage(), "Mail", "一封信"));
    }
    return GameInfoManager::getInstance()->gameInfos[type].title;
}

float canvasScale() {
    return engine::director().visibleSize().width / kCanvasWidth;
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
    auto* logo = GLSPrite::create(pictureOf(type));
    // A picture without a width keeps its scale instead of dividing by zero.
    if (logo->contentSize().width > 0) {
        logo->setScale(width / logo->contentSize().width);
    }
    addChild(logo);
    // Must come before addStars and addTitle, which both read this size.
    setContentSize(logo->getFactSize(false));
    // 1 for a tile half as wide as the window; a tile of 270 in a window of 1080 gives 0.5.
    float s = width / (engine::director().visibleSize().width * 0.5f);
    addStars(s);
    engine::Label* title = addTitle(s);
    // The letter is no game and has no Entered value to ask for, so it never gets a dot.
    if (type != kLetterTileType &&
        UserData::getInstance()->getGameObjectValue(type, GameObjectType::Entered) == 0) {
        addDot(title, s);
    }
    return true;
}

void LogoNode::addStars(float s) {
    RemarkStar* stars = RemarkStar::create(gameType_);
    stars->setPosition({0, contentSize().height * 0.5f + kStarsAbove});
    stars->setScale(canvasScale() * kStarScale * s);
    addChild(stars);
}

engine::Label* LogoNode::addTitle(float s) {
    float t = s * canvasScale();
    engine::Label* title = createScreenText(titleOf(gameType_), kTitleSize);
    title->setScale(t);
    // The title's content size is unscaled, hence the factor t. With t = 1, a tile 500 high and a
    // title 60 high, the middle lies at -250 - 40 - 30 = -320.
    title->setPosition(
        {0, -contentSize().height * 0.5f - kTitleGap * t - title->contentSize().height * 0.5f * t});
    addChild(title);
    return title;
}

void LogoNode::addDot(engine::Label* title, float s) {
    auto* dot = engine::Sprite::create("home_dot.png");
    // The title is placed by its middle, so its right edge is half its scaled width away: 200 wide
    // at scale 0.5 ends at 50, and the dot sits at 75.
    float titleRight = title->positionX() + title->contentSize().width * 0.5f * title->scaleX();
    dot->setPosition({titleRight + kDotGap, title->positionY()});
    // The square root lets the dot shrink more slowly than the tile: s = 0.25 only halves it.
    dot->setScale(std::sqrt(s) * kDotScale);
    addChild(dot);
}

void LogoNode::activate() {
    MusicManager::getInstance()->playEffect(EffectType::ChooseGame);
    UserData* data = UserData::getInstance();
    if (gameType_ == kLetterTileType) {
        data->setValue(UserDataType::LetterOpened, 1);
        SceneManager::getInstance()->gotoScene(SceneType::Letter);
        // Leaves before the lines below, so that the letter's type is never stored as the current
        // or last game.
        return;
    }
    // Stored before the scene changes, so that a tile built later for this game has no dot.
    data->setGameObectValue(gameType_, GameObjectType::Entered, 1);
    // SceneType::Game does not say which game is meant, so the type has to be set before the
    // change of scene.
    GlobalData::getInstance()->setGameType(gameType_);
    data->setValue(UserDataType::LastGameType, toInt(gameType_));
    SceneManager::getInstance()->gotoScene(SceneType::Game);
}
