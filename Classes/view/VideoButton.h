// A pulsing plate that offers 100 coins for watching a reward video; the coins come when the
// host reports the video watched.
#pragma once

#include "engine/ui/Menu.h"

class VideoButton : public engine::MenuItemSprite {
public:
    static VideoButton* create() { return engine::create<VideoButton>(); }
    bool init();

    /// Pulses for ever: 3 % larger and back, 0.7 s each way.
    void runScaleAction();
};
