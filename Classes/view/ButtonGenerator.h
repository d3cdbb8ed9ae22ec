// The shared buttons, each with its picture and its action, so that every screen shows the
// same theme, home, again, pause, rating, music and sound buttons. Every one is new and
// autoreleased.
#pragma once

#include <string>

#include "Classes/view/CheckBox.h"
#include "Classes/view/VKScaleButton.h"

class ButtonGenerator {
public:
    static ButtonGenerator* getInstance();

    VKScaleButton* getThemeButton();  // opens the hero selection
    VKScaleButton* getBackButton();   // home, or the first page from home
    VKScaleButton* getSettingButton();
    VKScaleButton* getHomeButton();
    VKScaleButton* getHomePlayButton();
    VKScaleButton* getRankButton();
    VKScaleButton* getAgainButton();  // plays the current game again
    VKScaleButton* getGlobalShareButton();
    VKScaleButton* getPauseButton();
    VKScaleButton* getCommentButton();  // the rating page
    VKScaleButton* getSocialButton();
    /// A plain item with a price tag above it: a rewarded video for coins.
    engine::MenuItemSprite* getVideoButton();
    VKScaleButton* getShareButton(const std::string& title, const std::string& score);
    CheckBox* generateMusicButton();
    CheckBox* generateSoundButton();

private:
    ButtonGenerator() = default;
};
