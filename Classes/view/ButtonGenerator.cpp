#include "Classes/view/ButtonGenerator.h"

#include "Classes/MusicManager.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/AvatarLayer.h"
#include "Classes/scene/PauseLayer.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/SettingLayer.h"
#include "Classes/util/Language.h"
#include "engine/scene/Sprite.h"
#include "helper/PlatformUtil.h"

namespace {

/// The program's store page, appended to the English share texts; set per deployment.
constexpr const char* kStorePage = "https://tumblewick.example/app";
constexpr const char* kShareIcon = "share_icon.png";

using Action = void (*)();

VKScaleButton* button(const char* picture, Action action) {
    return VKScaleButton::create(picture, [action](engine::MenuItem*) { action(); });
}

void goTo(SceneType type) {
    SceneManager::getInstance()->gotoScene(type);
}

bool chinese() {
    return deviceLanguage() == Language::Chinese;
}

CheckBox* toggle(const char* on, const char* off, bool open, void (MusicManager::*change)(bool)) {
    CheckBox* box = CheckBox::create(
        on, off, off, [change](CheckBox*) { (MusicManager::getInstance()->*change)(true); },
        [change](CheckBox*) { (MusicManager::getInstance()->*change)(false); });
    box->setOpenStatus(open);
    box->updateStatus();
    return box;
}

}  // namespace

ButtonGenerator* ButtonGenerator::getInstance() {
    static auto* instance = new ButtonGenerator();  // lives for the whole run
    return instance;
}

VKScaleButton* ButtonGenerator::getThemeButton() {
    return button("btn_theme.png",
                  [] { AvatarLayer::create(AvatorType::CurrentHero)->runEnter(EnterType::Immediately); });
}

VKScaleButton* ButtonGenerator::getBackButton() {
    return button("btn_back.png", [] {
        goTo(SceneManager::getInstance()->getSceneType() == SceneType::Home ? SceneType::FirstPage
                                                                            : SceneType::Home);
    });
}

VKScaleButton* ButtonGenerator::getSettingButton() {
    return button("btn_settings.png", [] { SettingLayer::create()->runEnter(EnterType::Immediately); });
}

VKScaleButton* ButtonGenerator::getHomeButton() {
    return button("btn_home.png", [] { goTo(SceneType::Home); });
}

VKScaleButton* ButtonGenerator::getHomePlayButton() {
    return button("btn_home_play.png", [] { goTo(SceneType::Home); });
}

VKScaleButton* ButtonGenerator::getRankButton() {
    return button("btn_leaderboard.png", [] { PlatformUtil::getInstance()->showLeaderBoard(0); });
}

VKScaleButton* ButtonGenerator::getAgainButton() {
    return button("btn_again.png", [] { goTo(SceneType::Game); });
}

VKScaleButton* ButtonGenerator::getGlobalShareButton() {
    return button("btn_share.png", [] {
        std::string text =
            chinese() ? "图布维克，魔性手游，欲罢不能~~~"
                      : std::string("I am playing \"Tumblewick\". Do you want to join me? ") + kStorePage;
        PlatformUtil::getInstance()->captureShareImageFromResource(text, kShareIcon);
    });
}

VKScaleButton* ButtonGenerator::getPauseButton() {
    return button("btn_pause.png", [] {
        if (PauseLayer* pause = PauseLayer::create()) {
            pause->runEnter(EnterType::Immediately);
        }
    });
}

VKScaleButton* ButtonGenerator::getCommentButton() {
    return button("btn_like.png", [] { PlatformUtil::getInstance()->evaluate(); });
}

VKScaleButton* ButtonGenerator::getSocialButton() {
    return button("btn_social.png", [] { PlatformUtil::getInstance()->showKTPlay(); });
}

engine::MenuItemSprite* ButtonGenerator::getVideoButton() {
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        engine::Sprite::create("btn_video.png"), engine::Sprite::create("btn_video.png"),
        [](engine::MenuItem*) { PlatformUtil::getInstance()->readyShowVideoAD(VKVideoType::Coins); });
    engine::Node* price = engine::Node::create();
    price->setPosition(item->contentSize().width * 0.5f, item->contentSize().height + 60);
    VKLabel* label = VKLabel::create(VKLabelType::Black, 60);
    label->setString(":100");
    label->setPosition(-70, 0);
    price->addChild(label);
    engine::Sprite* coin = engine::Sprite::create("gl_ui_coin.png");
    coin->setPosition(label->positionX() + 125, label->positionY());
    coin->setScale(0.85f);
    price->addChild(coin);
    item->addChild(price);
    return item;
}

VKScaleButton* ButtonGenerator::getShareButton(const std::string& title, const std::string& score) {
    VKScaleButton* share = VKScaleButton::create("btn_share.png", [](engine::MenuItem* item) {
        std::string text = static_cast<VKScaleButton*>(item)->getTagString();
        if (chinese()) {
            PlatformUtil::getInstance()->captureShareImageFromResource(text, kShareIcon);
        } else {
            PlatformUtil::getInstance()->captrueRunningScene(text, "capture.jpg");
        }
    });
    share->setTagString(
        chinese() ? std::string("《图布维克》我在#") + title + "#中获得了" + score + "分，一起来玩吗？"
                  : "Great！I just made " + score + " points playing \"" + title + "\"! " + kStorePage);
    return share;
}

CheckBox* ButtonGenerator::generateMusicButton() {
    return toggle("btn_music_on.png", "btn_music_off.png", MusicManager::getInstance()->getMusicOpen(),
                  &MusicManager::changeMusicState);
}

CheckBox* ButtonGenerator::generateSoundButton() {
    return toggle("btn_sound_on.png", "btn_sound_off.png", MusicManager::getInstance()->getEffectOpen(),
                  &MusicManager::changeEffectState);
}
