// The invitation button that opens the friend-code dialog; it takes itself away once the
// player has entered as many codes as the feature allows.
#pragma once

#include "engine/ui/Menu.h"

class FriendCodeButton : public engine::MenuItemSprite {
public:
    static FriendCodeButton* create() { return engine::create<FriendCodeButton>(); }
    bool init();
    ~FriendCodeButton() override;
};
