// A button that acts while it is held: its press function runs when the finger goes down on
// it and its release function when the finger leaves or lifts, but only after a press that
// answered true.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Menu.h"

class VKPressButton : public engine::MenuItemSprite {
public:
    using Press = std::function<bool()>;

    static VKPressButton* create(const std::string& normal, const std::string& selected, Press press,
                                 Press release) {
        return engine::create<VKPressButton>(normal, selected, std::move(press), std::move(release));
    }
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, Press press, Press release);

    void selected() override;
    void unselected() override;
    bool getLastPress() const { return lastPress_; }

private:
    Press press_, release_;
    bool lastPress_ = false;
};
