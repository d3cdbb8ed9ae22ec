/*
 * Puts the three touch controls of the run on the ground strip: back, forward and jump. Each
 * button carries a press and a release handler that act on the layer's runner, and a press does
 * something only while the runner can move. Holding the jump button keeps the velocity progress
 * going, and letting go ends it and jumps. The menu is built enabled but hidden, so it has to be
 * made visible before it can be used.
 */
#include "Classes/scene/Relay/RGGameMenu.h"

#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/Relay/RGRoleVelProgress.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "Classes/scene/Relay/VKPressButton.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"

namespace {

constexpr float kPlateX = 350, kButtonSpread = 150, kJumpPlateInset = 200;
constexpr const char* kOn = "re_button_on.png";
constexpr const char* kOff = "re_button_off.png";

// Looked up at each press or release, so the handlers keep no pointer to a runner.
RGRoleSprite* runner() {
    return RelayGameLayerBase::instance->getRoleSprite();
}

VKPressButton* runButton(bool backward) {
    auto press = [backward] {
        const bool can = runner()->canMove();
        if (can) {
            backward ? runner()->runBackward() : runner()->runForward();
        }
        return can;
    };
    auto release = [backward] {
        if (runner()->getDead()) {
            return false;
        }
        runner()->stopRun(backward);
        return true;
    };
    return VKPressButton::create(kOn, kOff, press, release);
}

VKPressButton* jumpButton() {
    auto press = [] {
        const bool can = runner()->canMove();
        if (can) {
            runner()->getVelProgress()->startProgress();
        }
        return can;
    };
    auto release = [] {
        // The progress is stopped first, so it is no longer running when the jump begins.
        runner()->getVelProgress()->stopProgress();
        runner()->runJump();
        return true;
    };
    return VKPressButton::create(kOn, kOff, press, release);
}

}  // namespace

bool RGGameMenu::init() {
    const float g = relay::groundTop(), w = engine::director().visibleSize().width;
    auto* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    auto* plate = engine::Sprite::create("re_buttonbg.png");
    plate->setPosition(kPlateX, g / 2);
    addChild(plate);
    // The order is fixed: 0 is back, 1 forward and 2 jump, and the placing below goes by these
    // indices.
    buttons_ = {runButton(true), runButton(false), jumpButton()};
    buttons_[0]->setPosition(plate->positionX() - kButtonSpread, plate->positionY());
    buttons_[1]->setPosition(plate->positionX() + kButtonSpread, plate->positionY());
    buttons_[1]->setRotation(180);
    auto* jumpPlate = engine::Sprite::create("re_buttonbg02.png");
    jumpPlate->setScale(plate->scale());
    jumpPlate->setPosition(w - kJumpPlateInset, g / 2);
    addChild(jumpPlate);
    buttons_[2]->setPosition(jumpPlate->position());
    buttons_[2]->setRotation(90);
    for (VKPressButton* button : buttons_) {
        button->setEnabled(false);
        menu->addChild(button);
    }
    makeButtonApepear();
    setVisible(false);  // a menu under a hidden node takes no touches
    return true;
}

// Switches only the enabled state; sliding a button in or out is done by buttonAppear() and
// buttonDisappear().
void RGGameMenu::makeButtonApepear() {
    for (VKPressButton* button : buttons_) {
        button->setEnabled(true);
    }
}

void RGGameMenu::makeButtonDisappear() {
    for (VKPressButton* button : buttons_) {
        button->setEnabled(false);
    }
}

void RGGameMenu::buttonDisappear(engine::Node* button) {
    const float w = engine::director().visibleSize().width;
    // The target mirrors x in the nearer side edge: on a 1080 window 200 goes to -200 and 880 to
    // 1280. Mirroring again leads back, which is why buttonAppear() can reuse this. The slide must
    // have ended by then, as the target is worked out from the current x.
    const float x = button->positionX();
    button->run(engine::moveTo(kSlideTime, {x < w / 2 ? -x : 2 * w - x, button->positionY()}));
}

void RGGameMenu::buttonAppear(engine::Node* button) {
    buttonDisappear(button);
}
