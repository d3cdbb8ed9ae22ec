/*
 * Shows one hero and lets the player select or unlock it. refreshStatus reads the unlock flag and
 * the current hero, picks the picture and calls showButton, which stores the button type;
 * activateForButton later acts on that stored type. A hero change notification runs refreshStatus
 * again, so the cards follow the current hero together. initRole and initButtons must both have
 * run before the first refresh.
 */
#include "Classes/scene/AvatarNode.h"

#include <cstdio>
#include <string>

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/HeroCoinBtn.h"
#include "Classes/util/Language.h"
#include "Classes/util/UserData.h"
#include "Classes/view/TextLayer.h"
#include "engine/input/NotificationCenter.h"
#include "helper/GameController.h"
#include "helper/PlatformUtil.h"

namespace {

constexpr engine::Vec2 kFigurePosition{0, -50};
constexpr float kFigureScale = 1.3f;
constexpr float kNameAbove = 80;  // from the figure's top to the name's centre
constexpr engine::Vec2 kButtonPosition{0, -560};
constexpr float kRewardButtonScale = 0.85f;
constexpr int kStandingFrame = 1;
constexpr const char* kShareText = "Come and play Tumblewick with me!";

std::string numbered(const char* format, int id) {
    char name[48];
    // The format must take exactly one int; a name longer than 47 characters is cut off.
    std::snprintf(name, sizeof name, format, id);
    return name;
}

}  // namespace

AvatarNode::AvatarNode() {
    engine::NotificationCenter::instance().add(this, "EVENT_HEROID_CHANGED",
                                               [this](engine::Object*) { refreshStatus(); });
}

AvatarNode::~AvatarNode() {
    // The callback holds a plain pointer to this card, so it must not outlive the card.
    engine::NotificationCenter::instance().removeAll(this);
}

bool AvatarNode::init(int heroId, DorvinInfo info) {
    heroId_ = heroId;
    info_ = info;
    return true;
}

void AvatarNode::initRole() {
    figure_ = engine::Sprite::create();
    // The frame comes first because the name's position below is computed from the figure's size.
    figure_->setFrame(AnimManager::getInstance()->getAnimationFrame(AnimType::Down, kStandingFrame, heroId_));
    figure_->setPosition(kFigurePosition);
    figure_->setScale(kFigureScale);
    addChild(figure_);
    auto* name = engine::Sprite::create(numbered("av_heroname_%d.png", heroId_));
    // Half the scaled height takes it from the figure's centre to its top: a frame 200 high gives
    // -50 + 130 + 80 = 160.
    name->setPosition({kFigurePosition.x,
                       kFigurePosition.y + figure_->contentSize().height * 0.5f * kFigureScale + kNameAbove});
    addChild(name);
}

void AvatarNode::initButtons() {
    buttons_[ButtonType::Selected] = HeroBtnBase::create("av_select_btn.png");
    buttons_[ButtonType::Select] = HeroBtnBase::create("av_noselect_btn.png");
    buttons_[ButtonType::Unlock] = makeUnlockButton();
    auto* menu = engine::Menu::create();
    menu->setPosition({0, 0});
    for (auto& [type, button] : buttons_) {
        // The three buttons share one place, and showButton leaves one of them visible.
        button->setPosition(kButtonPosition);
        // The same call serves each button; what happens depends on buttonType_, not on the button
        // tapped.
        button->setFunc([this] { activateForButton(); });
        menu->addChild(button);
    }
    addChild(menu);
}

HeroBtnBase* AvatarNode::makeUnlockButton() {
    HeroBtnBase* button = nullptr;
    // unlock tests the same conditions in the same order, and the two must stay in step: a
    // HeroCoinBtn is made only for a hero that is neither a comment nor a share hero.
    if (info_.isCommentMan()) {
        button = HeroBtnBase::create("btn_commentforhero.png");
    } else if (info_.isShareMan()) {
        button = HeroBtnBase::create("btn_shareforhero.png");
    } else {
        button = HeroCoinBtn::create(heroId_);
    }
    button->setScale(kRewardButtonScale);
    return button;
}

void AvatarNode::refreshStatus() {
    bool unlocked = UserData::getInstance()->getHeroUnlocked(heroId_);
    if (unlocked) {
        // Set again on each refresh, because the figure may still show the outline from when the
        // hero was locked.
        figure_->setFrame(
            AnimManager::getInstance()->getAnimationFrame(AnimType::Down, kStandingFrame, heroId_));
    } else {
        figure_->setFrame(numbered("av_herooutline_%d.png", heroId_));
    }
    // Being the current hero comes before the unlock flag, so that card shows the selected button
    // either way.
    if (heroId_ == DorvinInfoManager::getInstance()->getCurHeroId()) {
        showButton(ButtonType::Selected);
    } else {
        showButton(unlocked ? ButtonType::Select : ButtonType::Unlock);
    }
}

void AvatarNode::showButton(ButtonType type) {
    // Kept for activateForButton, so a change of visibility that bypasses this method would leave
    // the tap doing the old action.
    buttonType_ = type;
    for (auto& [each, button] : buttons_) {
        button->setVisible(each == type);
    }
}

void AvatarNode::activateForButton() {
    switch (buttonType_) {
        case ButtonType::Selected:
            // The hero is already the current one, so a tap changes nothing.
            return;
        case ButtonType::Select:
            MusicManager::getInstance()->playEffect(EffectType::ChooseGame);
            DorvinInfoManager::getInstance()->changeHeroId(heroId_);
            return;
        case ButtonType::Unlock:
            unlock();
            return;
    }
}

void AvatarNode::unlock() {
    if (info_.isCommentMan()) {
        GameController::getInstance()->readyForComment();
        PlatformUtil::getInstance()->evaluate();
    } else if (info_.isShareMan()) {
        GameController::getInstance()->readyForShare(VKShareType::Role);
        PlatformUtil::getInstance()->captureShareImageFromResource(kShareText, "share_icon.png");
    } else if (UserData::getInstance()->getValue(UserDataType::Coins) < info_.price) {
        std::string text(inLanguage(deviceLanguage(), "Your coins are not enough.", "你的金币不足"));
        TextLayer::create(text)->runEnter(EnterType::Immediately);
    } else {
        // The cast holds because makeUnlockButton creates a HeroCoinBtn in just this remaining
        // case.
        static_cast<HeroCoinBtn*>(buttons_[ButtonType::Unlock])->startMinusCoin();
    }
}
