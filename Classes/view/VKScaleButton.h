// A button that grows to 1.2 times its rest scale while pressed and shrinks back when the
// finger leaves it; it may carry a text for its action.
#pragma once

#include <string>

#include "Classes/view/MenuItemSpread.h"

class VKScaleButton : public MenuItemSpread {
public:
    using Callback = engine::MenuItem::Callback;

    /// The same picture for every state; the disabled one at half opacity.
    static VKScaleButton* create(const std::string& image, Callback callback);

    virtual bool init(const std::string& image, Callback callback);
    /// A caption under the button: the picture if it exists, else the text.
    virtual void addDorvinText(const std::string& image, const std::string& text);
    virtual std::string getTagString();
    virtual void setTagString(std::string tag);

    void selected() override;
    void unselected() override;

private:
    std::string tagString_;
};
