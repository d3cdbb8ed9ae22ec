// The base of every dialog: a layer on top of the running scene that swallows every touch
// to what lies below, shows and leaves at once or by sliding, and offers a close button, a
// title, a dimming layer and a way to draw above every other dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/scene/SceneBase/BaseLayer.h"
#include "Classes/view/VKScaleButton.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"

enum class EnterType : int {
    Immediately = 0,
    SlideUp = 1,  // from one window height below, in 0.3 s; slides down when leaving
};

class QDDialog : public BaseLayer {
public:
    static QDDialog* create() { return engine::create<QDDialog>(); }
    bool init() { return true; }

    /// No back-key listener: the dialog only swallows touches.
    void onEnter() override;
    void onExit() override;
    /// Claims every touch that reaches the dialog.
    virtual bool onTouchBegan(engine::Touch& touch);

    /// Adds the dialog to the running scene.
    void runEnter(EnterType type);
    void runLeave();
    /// The close button in the top-left corner; an empty callback closes the dialog.
    VKScaleButton* addCloseButton(VKScaleButton::Callback callback);
    engine::Sprite* addTitle(const std::string& image);
    /// A window-sized black layer at alpha 130.
    void addGrayLayer(engine::Vec2 position);
    /// Draws this dialog above everything raised before it.
    void changeToTop();
    static void changeAllChildrenToTopGlobalZorder(engine::Node* node, float z);

protected:
    EnterType enterType_ = EnterType::Immediately;

private:
    static inline int topGlobalZ_ = 10000;
    std::shared_ptr<engine::TouchListener> listener_;
};
