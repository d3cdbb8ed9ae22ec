// The Relay on-screen controls: run back, run forward, and charge and jump. The layer builds
// them but hides the menu, so play goes by touches anywhere.
#pragma once

#include <array>

#include "Classes/scene/SceneBase/GLNode.h"

class VKPressButton;

class RGGameMenu : public GLNode {
public:
    static constexpr float kSlideTime = 0.5f;

    static RGGameMenu* create() { return engine::create<RGGameMenu>(); }
    bool init();

    void makeButtonApepear();
    void makeButtonDisappear();
    /// Slides the button to its mirror place off the screen.
    void buttonDisappear(engine::Node* button);
    void buttonAppear(engine::Node* button);

    VKPressButton* getButton(size_t i) const { return buttons_[i]; }

private:
    std::array<VKPressButton*, 3> buttons_{};  // back, forward, jump; items of the menu
};
