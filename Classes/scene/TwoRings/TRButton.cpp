/*
 * Makes the menu's buttons through one create function. The share button carries its boast as its
 * tag string, which the callback reads when tapped, so the score in the text is the one known when
 * the button was made.
 */
#include "Classes/scene/TwoRings/TRButton.h"

#include <fmt/format.h>

#include "Classes/util/Language.h"
#include "helper/PlatformUtil.h"

namespace {

constexpr const char* kCapture = "capture.jpg";

}  // namespace

TRButton* TRButton::create(const std::string& image, Callback callback) {
    auto* button = new TRButton();
    // A caller that wants to keep the button has to add it to a parent or retain it.
    button->autorelease();
    button->init(image, std::move(callback));
    return button;
}

TRButton* TRButton::createPlayButton(Callback callback) {
    return create("tr_btn_play.png", std::move(callback));
}

TRButton* TRButton::createShareButton(int score) {
    TRButton* share = create("tr_btn_share.png", [](engine::MenuItem* item) {
        // The cast relies on the item passed in being the TRButton itself.
        PlatformUtil::getInstance()->captrueRunningScene(static_cast<TRButton*>(item)->getTagString(),
                                                         kCapture);
    });
    share->setTagString(boastText(score));
    return share;
}

std::string TRButton::boastText(int score) {
    // Every language but Chinese gets the English text.
    if (deviceLanguage() == Language::Chinese) {
        return fmt::format("我在《图布维克》的狂热之环中得了{}分，来挑战我吧！", score);
    }
    return fmt::format("I just made {} points in Vaziv Urez! Can you beat me? Play Tumblewick.", score);
}
