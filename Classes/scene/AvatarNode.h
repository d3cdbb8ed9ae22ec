// One card of the hero dialog: the hero's figure (its outline while locked), its name, and
// the button that fits: "selected", "select", or the price.
#pragma once

#include <map>

#include "Classes/DorvinInfo.h"
#include "Classes/view/ScrollNode.h"
#include "engine/scene/Sprite.h"

class HeroBtnBase;

class AvatarNode : public ScrollNode {
public:
    enum class ButtonType : int { Selected = 0, Select = 1, Unlock = 2 };

    static AvatarNode* create(int heroId, DorvinInfo info) {
        return engine::create<AvatarNode>(heroId, info);
    }
    AvatarNode();
    ~AvatarNode() override;
    /// Observes hero changes; the dialog builds the card's parts.
    bool init(int heroId, DorvinInfo info);

    void initRole();
    void initButtons();
    /// Shows the figure and the button that the unlock flags and the current hero call for.
    void refreshStatus();
    void showButton(ButtonType type);
    /// What a tap on the shown button does.
    void activateForButton();

    ButtonType getButtonType() const { return buttonType_; }
    HeroBtnBase* getButton(ButtonType type) const { return buttons_.at(type); }

private:
    HeroBtnBase* makeUnlockButton();
    void unlock();

    int heroId_ = 0;
    DorvinInfo info_;
    ButtonType buttonType_ = ButtonType::Select;
    std::map<ButtonType, HeroBtnBase*> buttons_;  // children of the card's menu
    engine::Sprite* figure_ = nullptr;
};
