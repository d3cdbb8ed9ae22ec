// The TwoRings menu's own buttons, a round play button and a share button that sends a
// picture of the screen with a boast of the score.
#pragma once

#include <string>

#include "Classes/view/VKScaleButton.h"

class TRButton : public VKScaleButton {
public:
    static TRButton* create(const std::string& image, Callback callback);
    static TRButton* createPlayButton(Callback callback);
    /// Shares the running screen with a text naming `score` and the game.
    static TRButton* createShareButton(int score);

    /// The boast that goes with the shared picture.
    static std::string boastText(int score);
};
