// The carousel home: the game tiles in a snapping carousel under the title, and once every
// game has been entered, one more tile at the end, the closing letter.
#pragma once

#include "Classes/scene/SceneBase/BaseLayer.h"

class HomeLayer : public BaseLayer {
public:
    static HomeLayer* create() { return engine::create<HomeLayer>(); }
    bool init();

    /// The menu games, and the letter while every game has been entered and it is unread.
    void calculateLogoNumber();
    void initTitle();
    void initLogos();
    void initButtons();

    int getLogoNumber() const { return logoNumber_; }

private:
    int logoNumber_ = 0;
};
