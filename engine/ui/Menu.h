// Menus of pressable items. A menu is window-sized, sits at the window's centre and is placed
// by its bottom-left corner, so items at (0, 0) show in the middle. It swallows a touch that
// begins on a visible, enabled item, selects and unselects items as the finger moves and
// activates the one under it at release. A menu with a hidden ancestor takes nothing. It passes
// its opacity to its items.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Label;
struct Touch;
class TouchListener;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    MenuItem();
    bool init(Callback callback = {});

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

private:
    Callback callback_;
    bool enabled_ = true, selected_ = false;
};

/// An item of pictures: normal, selected and disabled (the last two may be null).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {}) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selectedImage_; }
    Node* disabledImage() const { return disabled_; }

private:
    void show();
    Node *normal_ = nullptr, *selectedImage_ = nullptr, *disabled_ = nullptr;
};

/// An item of text, which grows a little while pressed.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, Callback callback = {});
    bool init(Label* label, Callback callback);
    void selected() override;
    void unselected() override;
    Label* label() const { return label_; }

private:
    Label* label_ = nullptr;
    float restScale_ = 1;
};

class Menu : public Node {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest) {
        return create(std::vector<MenuItem*>{first, rest...});
    }
    bool init(const std::vector<MenuItem*>& items);
    void setOpacity(uint8_t opacity) override;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool began(Touch& touch);
    void moved(Touch& touch);
    void ended(Touch& touch);
    MenuItem* itemAt(Vec2 world) const;
    bool shown() const;

    std::shared_ptr<TouchListener> listener_;
    MenuItem* active_ = nullptr;
    Ref<MenuItem> keep_;
    bool enabled_ = true;
};

}  // namespace engine
