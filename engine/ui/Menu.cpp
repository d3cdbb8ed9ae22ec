/*
 * Turns touches into item states and callbacks. Menu::init hooks three handlers to one touch
 * listener: began picks an item through itemAt, moved hands the press from item to item, and ended
 * clears it and then calls activate. The pressed item sits in active_, while keep_ holds a
 * reference so that it outlives its own removal. The items only track flags and looks; their
 * overrides call the base first or test the old flag first, and that order matters.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Label.h"

namespace engine {

// MenuItem ------------------------------------------------------------------------------

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
}

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    Ref<MenuItem> keep(this);  // the callback may remove the item
    // Runs a copy, since the callback may call setCallback on this item and so replace the
    // function that is still running.
    Callback callback = callback_;
    callback(this);
}

// MenuItemSprite ------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = engine::create<MenuItemSprite>(normal, selected, disabled, std::move(callback));
    return item;
}

// The normal picture alone sets the item's size and so its touch area: with a normal of 100x40 and
// a selected one of 120x50, presses count within 100x40. Without a normal picture the size is left
// as it was.
bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItem::init(std::move(callback));
    normal_ = normal, selectedImage_ = selected, disabled_ = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (!image) {
            continue;
        }
        image->setAnchor({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    if (normal) {
        setContentSize(normal->contentSize());
    }
    // Without this the pictures would keep the visibility they came with until the first change of
    // state.
    show();
    return true;
}

// Disabled wins over pressed, so one picture shows at a time. A state without a picture of its own
// falls back to the normal one: a disabled item with no disabled picture still shows normal.
void MenuItemSprite::show() {
    bool pressed = isSelected() && selectedImage_;
    bool off = !isEnabled() && disabled_;
    if (normal_) {
        normal_->setVisible(!pressed && !off);
    }
    if (selectedImage_) {
        selectedImage_->setVisible(pressed && !off);
    }
    if (disabled_) {
        disabled_->setVisible(off);
    }
}

void MenuItemSprite::selected() {
    // The base sets the flag that show() reads, so it has to run first.
    MenuItem::selected();
    show();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    show();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    show();
}

// MenuItemLabel -------------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
    return engine::create<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Label* label, Callback callback) {
    // A null label fails before anything is changed.
    if (!label) {
        return false;
    }
    MenuItem::init(std::move(callback));
    label_ = label;
    label->setAnchor({0, 0});
    label->setPosition(0, 0);
    addChild(label);
    setContentSize(label->contentSize());
    return true;
}

void MenuItemLabel::selected() {
    // The resting scale is taken on the first call of a press only. At scale 1 the item grows to
    // 1.2; a repeated call finds it selected, keeps 1 as the rest and gives 1.2 again, not 1.44.
    if (!isSelected()) {
        restScale_ = scale();
    }
    MenuItem::selected();
    setScale(restScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
    // Tested before the base clears the flag. An item that was not pressed keeps its scale instead
    // of getting a stale restScale_.
    if (isSelected()) {
        setScale(restScale_);
    }
    MenuItem::unselected();
}

// Menu ----------------------------------------------------------------------------------

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return engine::create<Menu>(items);
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    Size window = Director::instance().visibleSize();
    setContentSize(window);
    setPosition(window.width / 2, window.height / 2);
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    // The true asks for swallowing: a touch that began() accepts goes no further.
    listener_ = Director::instance().events().addTouchListener(this, true);
    listener_->onBegan = [this](Touch& t) { return began(t); };
    listener_->onMoved = [this](Touch& t) { moved(t); };
    listener_->onEnded = [this](Touch& t) { ended(t); };
    return true;
}

// Overwrites the opacity of each direct child rather than multiplying it. An item added later
// keeps its own until the next call.
void Menu::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* child : children()) {
        child->setOpacity(opacity);
    }
}

bool Menu::shown() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    // Goes from the last child to the first, so of two overlapping items the later one wins.
    // Children that are not menu items are passed over.
    for (size_t i = kids.size(); i > 0; --i) {
        auto* item = dynamic_cast<MenuItem*>(kids[i - 1]);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        Vec2 local = item->convertToLocal(world);
        Size s = item->contentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::began(Touch& touch) {
    // While an item is pressed, a second finger is refused.
    if (!enabled_ || !shown() || active_) {
        return false;
    }
    active_ = itemAt(touch.location);
    if (!active_) {
        return false;
    }
    keep_ = active_;
    active_->selected();
    return true;
}

void Menu::moved(Touch& touch) {
    MenuItem* now = itemAt(touch.location);
    if (now == active_) {
        return;
    }
    // The old item is unselected before keep_ changes, as keep_ may hold the last reference to it.
    // Off all items `now` is null; sliding back onto one selects it again.
    if (active_) {
        active_->unselected();
    }
    active_ = now;
    keep_ = now;
    if (active_) {
        active_->selected();
    }
}

void Menu::ended(Touch& touch) {
    // Decided before the state is cleared. A finger released off the items gives null and
    // activates nothing.
    MenuItem* item = itemAt(touch.location) == active_ ? active_ : nullptr;
    if (active_) {
        active_->unselected();
    }
    active_ = nullptr;
    // The press is over before activate runs, so a callback that reaches back into the menu finds
    // no active item. The local reference keeps the item alive through the call.
    Ref<MenuItem> keep = std::move(keep_);
    if (item && item->parent() == this) {
        item->activate();
    }
}

}  // namespace engine
