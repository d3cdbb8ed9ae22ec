// The instruction card that hangs at the top of a mini-game until the first touch, which
// starts the game and sends the card sliding up out of the window. It hides while the game
// is paused.
#pragma once

#include <functional>

#include "Classes/view/BoardDialog.h"

namespace engine {
class Label;
}

class GuideLayer : public BoardDialog {
public:
    using StartCallback = std::function<void()>;

    static GuideLayer* create(StartCallback callback, bool swallowFirstTouch);
    GuideLayer();
    ~GuideLayer() override;
    virtual bool init(StartCallback callback, bool swallowFirstTouch);

    /// The first touch starts the game and answers the swallow flag; later ones are claimed.
    bool onTouchBegan(engine::Touch& touch) override;
    /// A picture that explains the game, above the instruction.
    void addHelpNode(engine::Node* node);

    static constexpr float kLeaveTime = 0.25f;

private:
    StartCallback callback_;
    bool armed_ = true;
    bool swallowFirstTouch_ = false;
    engine::Label* label_ = nullptr;
};
