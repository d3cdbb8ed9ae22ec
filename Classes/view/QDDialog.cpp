/*
 * Puts a dialog on the running scene and takes it off again. runEnter() stores the way in, and
 * runLeave() reads it to choose the matching way out. The touch listener is added in onEnter() and
 * dropped in onExit(), while the counter for the global z is shared by all dialogs.
 */
#include "Classes/view/QDDialog.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kCloseScale = 0.6f;
constexpr float kCloseMargin = 30;
constexpr float kTitleDrop = 400;  // from the top of the window
constexpr engine::Color4B kGray{0, 0, 0, 130};

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

void QDDialog::onEnter() {
    // Not BaseLayer's: a dialog takes no back key.
    engine::Layer::onEnter();  // NOLINT(bugprone-parent-virtual-call)
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
}

void QDDialog::onExit() {
    engine::Layer::onExit();  // NOLINT(bugprone-parent-virtual-call)
    engine::director().events().removeAll(this);
    listener_.reset();
}

bool QDDialog::onTouchBegan(engine::Touch& /*touch*/) {
    return true;
}

void QDDialog::runEnter(EnterType type) {
    // Stored even when no scene is running; in that case the dialog is not added.
    enterType_ = type;
    engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return;
    }
    scene->addChild(this);
    if (type == EnterType::SlideUp) {
        // The move is relative, so the start must be set first: with a height of 1920 the dialog
        // goes from -1920 to 0.
        setPosition(0, -window().height);
        run(engine::moveBy(kSlideTime, {0, window().height}));
    }
}

void QDDialog::runLeave() {
    if (enterType_ == EnterType::SlideUp) {
        // The dialog stays in the scene during the slide and is removed only when the move has
        // ended.
        run(engine::sequence(engine::moveBy(kSlideTime, {0, -window().height}), engine::removeSelf()));
    } else if (enterType_ == EnterType::Immediately) {
        removeFromParent();
    }
}

VKScaleButton* QDDialog::addCloseButton(VKScaleButton::Callback callback) {
    // A callback passed in replaces the default, so it has to call runLeave() itself if the dialog
    // is to close.
    if (!callback) {
        callback = [this](engine::MenuItem*) { runLeave(); };
    }
    VKScaleButton* button = VKScaleButton::create("btn_close.png", std::move(callback));
    button->initScale(kCloseScale);
    engine::Size size = button->contentSize();
    // Half the scaled size plus the margin: a picture 100 wide has its centre at 100 * 0.5 * 0.6 +
    // 30 = 60, which leaves 30 free at the edge.
    button->setPosition(size.width * 0.5f * kCloseScale + kCloseMargin,
                        window().height - kCloseMargin - size.height * 0.5f * kCloseScale);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    addChild(menu);
    return button;
}

engine::Sprite* QDDialog::addTitle(const std::string& image) {
    engine::Sprite* title = engine::Sprite::create(image);
    title->setPosition(window().width / 2, window().height - kTitleDrop);
    addChild(title);
    return title;
}

void QDDialog::addGrayLayer(engine::Vec2 position) {
    engine::LayerColor* gray = engine::LayerColor::create(kGray, window().width, window().height);
    gray->setPosition(position);
    addChild(gray);
}

void QDDialog::changeToTop() {
    // The first dialog raised gets 10000, the next 10001. Children added after this call are not
    // reached by it, so raise the dialog once its content is in place.
    changeAllChildrenToTopGlobalZorder(this, float(topGlobalZ_++));
}

void QDDialog::changeAllChildrenToTopGlobalZorder(engine::Node* node, float z) {
    node->setGlobalZ(z);
    for (engine::Node* child : node->children()) {
        changeAllChildrenToTopGlobalZorder(child, z);
    }
}
