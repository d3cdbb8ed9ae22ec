// The closing letter page: a thank-you letter types itself out, a character at a time,
// before the home, share and rating buttons fade in.
#pragma once

#include <string>

#include "Classes/scene/SceneBase/BaseLayer.h"

namespace engine {
class Label;
}

class ToPlayerLayer : public BaseLayer {
public:
    static ToPlayerLayer* create() { return engine::create<ToPlayerLayer>(); }
    bool init();

    /// Starts typing from the first character.
    void startUpdate();
    /// Shows one more character; shows the buttons after the last.
    void updateText(float dt);
    void showMenu(bool fade);
    /// Kept for a typing sound of its own; nothing schedules it.
    void updateSound(float) {}

    const std::string& getText() const { return text_; }
    int getShownBytes() const { return shownBytes_; }
    engine::Label* getLabel() const { return label_; }

private:
    engine::Label* label_ = nullptr;  // a child of the layer
    std::string text_;
    int shownBytes_ = 0;
};
