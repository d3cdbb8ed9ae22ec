/*
 * Builds the menu once and then only shows or hides it. init creates the buttons hidden in no
 * special way; showStartView and showEndView pop them in through buttonsAppear, and play sends
 * them away before it starts the layer's game. The best score is read from UserData at the start,
 * held in best_ and written back when beaten.
 */
#include "Classes/scene/TwoRings/TRUIView.h"

#include <string>

#include "Classes/GameInfoManager.h"
#include "Classes/scene/TwoRings/TRButton.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "Classes/util/UserData.h"
#include "Classes/view/ButtonGenerator.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "helper/PlatformUtil.h"

using namespace engine;

namespace {

constexpr float kPlayDrop = 100;  // the play button below the middle
constexpr float kRowDrop = 420;   // the row of small buttons below the middle
constexpr float kRowGap = 200;

Size window() {
    return director().visibleSize();
}

}  // namespace

bool TRUIView::init() {
    menu_ = Menu::create();
    menu_->setPosition({0, 0});
    addChild(menu_);
    Size w = window();
    // The order of the addButton calls is the order in which the buttons pop in.
    addButton(TRButton::createPlayButton([this](MenuItem*) { play(); }), 1,
              {w.width / 2, w.height / 2 - kPlayDrop});
    ButtonGenerator* shared = ButtonGenerator::getInstance();
    float y = w.height / 2 - kRowDrop;
    // Four buttons sit at 1.5 and 0.5 gaps either side of the middle: x is 240, 440, 640 and 840
    // on a screen 1080 wide.
    addButton(shared->getRankButton(), kSharedScale, {w.width / 2 - 1.5f * kRowGap, y});
    addButton(shared->generateSoundButton(), kSharedScale, {w.width / 2 - 0.5f * kRowGap, y});
    addButton(shared->getCommentButton(), kSharedScale, {w.width / 2 + 0.5f * kRowGap, y});
    share_ = TRButton::createShareButton(0);
    addButton(share_, 1, {w.width / 2 + 1.5f * kRowGap, y});
    best_ = UserData::getInstance()->getGameObjectValue(GameType::TwoRings, GameObjectType::BestScore);
    bestLabel_ = Label::createWithSystemFont("", "Arial", kBestSize);
    bestLabel_->setPosition(w.width / 2, w.height - kBestFromTop);
    addChild(bestLabel_);
    showBest();
    return true;
}

void TRUIView::addButton(MenuItemSpread* button, float scale, Vec2 at) {
    // Recorded in the button because buttonsAppear sets the scale to 0 and needs getInitScale to
    // know where to grow back to.
    button->initScale(scale);
    button->setPosition(at);
    menu_->addChild(button);
    buttons_.push_back(button);
}

void TRUIView::showBest() {
    bestLabel_->setString("Best " + std::to_string(best_));
}

void TRUIView::showStartView() {
    PlatformUtil::getInstance()->readyShowBanner();
    buttonsAppear();
}

void TRUIView::showEndView(int score) {
    // An equal score changes nothing here, but every score is reported below, best or not.
    if (score > best_) {
        best_ = score;
        UserData::getInstance()->setGameObectValue(GameType::TwoRings, GameObjectType::BestScore, score);
        showBest();
    }
    PlatformUtil* platform = PlatformUtil::getInstance();
    platform->reportScore(GameInfoManager::getInstance()->getCurGameInfo().reportNumber, score);
    // The cast relies on share_ coming from TRButton::createShareButton. The text is renewed
    // before the button shows again.
    static_cast<TRButton*>(share_)->setTagString(TRButton::boastText(score));
    buttonsAppear();
    bool advertShown = false;
    // Fills in advertShown, which decides the banner: removed if an advert came up, asked for
    // otherwise.
    platform->checkRateAndAd(true, advertShown);
    if (advertShown) {
        platform->readyRemoveBanner();
    } else {
        platform->readyShowBanner();
    }
}

void TRUIView::play() {
    // Comes first because it disables the menu, so a second press cannot start the game again
    // while the buttons shrink.
    buttonsDisappear();
    PlatformUtil::getInstance()->readyRemoveBanner();
    if (TwoRingsGameLayer::instance) {
        TwoRingsGameLayer::instance->startGame();
    }
}

void TRUIView::buttonsAppear() {
    menu_->setEnabled(true);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        MenuItemSpread* button = buttons_[i];
        // Cuts off a shrink that may still be running, which would otherwise work against the pop.
        // The opacity is restored because buttonsDisappear fades it to 0.
        button->stopAllActions();
        button->setScale(0);
        button->setOpacity(255);
        button->run(
            sequence(delay(kPopGap * float(i)), easeBackOut(scaleTo(kPopTime, button->getInitScale()))));
    }
}

void TRUIView::buttonsDisappear() {
    menu_->setEnabled(false);
    for (MenuItemSpread* button : buttons_) {
        button->stopAllActions();
        button->run(spawn(fadeOut(kAwayTime), scaleTo(kAwayTime, 0)));
    }
}
