// The base of every pressable button: an image menu item whose rest scale keeps its size
// relative to the screen width (canvas width / 1080), and that clicks when activated.
#pragma once

#include <functional>

#include "engine/ui/Menu.h"

class MenuItemSpread : public engine::MenuItemSprite {
public:
    MenuItemSpread();

    /// The item's own activation, then the button sound.
    void activate() override;

    virtual float getInitScale();
    /// Stores the rest scale only.
    virtual void setInitScale(float scale);
    /// Stores the rest scale and shows the button at it.
    void initScale(float scale);

protected:
    float initScale_;
};
