// A button of the hero cards: a picture that runs its function when tapped, unless the
// carousel is still moving.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Menu.h"

class HeroBtnBase : public engine::MenuItemSprite {
public:
    static HeroBtnBase* create(const std::string& picture) { return engine::create<HeroBtnBase>(picture); }
    virtual bool init(const std::string& picture);

    void activate() override;
    void setFunc(std::function<void()> func) { func_ = std::move(func); }

protected:
    std::function<void()> func_;
};
