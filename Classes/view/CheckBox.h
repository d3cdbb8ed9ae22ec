// An on/off toggle with a picture for each state; every tap flips it and tells one of its
// two callbacks, unless it may not be switched off while on.
#pragma once

#include <functional>
#include <string>

#include "Classes/view/MenuItemSpread.h"
#include "engine/scene/Sprite.h"

class CheckBox : public MenuItemSpread {
public:
    using Callback = std::function<void(CheckBox*)>;

    /// Both callbacks must be given. Null when the pictures cannot make an item.
    static CheckBox* create(const std::string& onImage, const std::string& offImage,
                            const std::string& disabledImage, Callback onCallback, Callback offCallback);

    virtual bool getOpenStatus();
    virtual void setOpenStatus(bool open);
    virtual bool getCanUnSelect();
    virtual void setCanUnSelect(bool canUnSelect);

    /// Calls the callback of the current state and shows its picture.
    void updateStatus();
    void activate() override;

private:
    bool init(const std::string& onImage, const std::string& offImage, const std::string& disabledImage,
              Callback onCallback, Callback offCallback);

    engine::Ref<engine::Sprite> onSprite_;
    engine::Ref<engine::Sprite> offSprite_;
    bool openStatus = true;
    Callback onCallback_;
    Callback offCallback_;
    bool canUnSelect_ = true;

    template <class T, class... Args>
    friend T* engine::create(Args&&...);
};
