/*
 * Building the dialog pauses the current game and starts the count-down. From there the offer ends
 * in one of three ways: the count-down runs out, the player declines, or a reward video is
 * completed. The first two go to the game-over layer; the last closes the dialog and continues the
 * game. Both buttons stop the count-down first, so that it cannot end the round after the player
 * has decided.
 */
#include "Classes/scene/SceneBase/GLContinueDialog.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/ContinueDownCount.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/util/Language.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Label.h"
#include "helper/PlatformUtil.h"

namespace {

constexpr const char* kVideoCompleted = "EVENT_VIDEO_COMPLETED_FORCONTINUE";
constexpr float kTitleRise = 600;  // above the window's centre
constexpr float kTitleScale = 0.8f;
constexpr float kCountRise = 200;
constexpr float kVideoDrop = 300;    // below the window's centre
constexpr float kDeclineDrop = 350;  // below the video button
constexpr float kDeclineSize = 75;
constexpr engine::Color3B kTextColour{46, 46, 46};
constexpr float kCanvasWidth = 1080;

engine::Size window() {
    return engine::director().visibleSize();
}

// Grows half as fast as the window, so the button stays within its room on wide screens.
float videoButtonScale() {
    // A window 1080 wide gives 1; at 1620 the width ratio is 1.5, half the excess makes 1.25, and
    // the scale is 0.8.
    return 1 / ((window().width / kCanvasWidth - 1) * 0.5f + 1);
}

void stopDownCount() {
    // The count-down is found through last(), so the button callbacks need not capture the dialog;
    // null means that none is alive.
    if (ContinueDownCount* count = ContinueDownCount::last()) {
        count->stop();
    }
}

}  // namespace

GLContinueDialog* GLContinueDialog::create(int unused) {
    return engine::create<GLContinueDialog>(unused);
}

GLContinueDialog::GLContinueDialog() {
    // The result of the video arrives as a notification, not through the button's callback, so the
    // dialog listens from construction until its destructor removes it.
    engine::NotificationCenter::instance().add(this, kVideoCompleted,
                                               [this](engine::Object*) { videoCompleted(); });
}

GLContinueDialog::~GLContinueDialog() {
    engine::NotificationCenter::instance().removeAll(this);
    // If a newer dialog has already registered itself, the older one leaves last_ alone.
    if (last_ == this) {
        last_ = nullptr;
    }
}

bool GLContinueDialog::init(int) {
    last_ = this;
    PlatformUtil::getInstance()->event("展示复活页面");
    addBackground("background.jpg");
    if (GameLayerBase* game = GameLayerBase::instance) {
        game->pauseGame();
    }
    auto* title = engine::Sprite::create("continue.png");
    title->setPosition(window().width / 2, window().height / 2 + kTitleRise);
    title->setScale(kTitleScale);
    addChild(title);
    downCount_ = ContinueDownCount::create();
    downCount_->setPosition(window().width / 2, window().height / 2 + kCountRise);
    addChild(downCount_);
    addButtons();
    changeToTop();
    return true;
}

void GLContinueDialog::addButtons() {
    videoButton_ = VKScaleButton::create("btn_video_big.png", [](engine::MenuItem*) {
        // A tick during the video could otherwise reach the end and finish the round that the
        // player is trying to save. The button itself revives nothing; that waits for
        // videoCompleted.
        stopDownCount();
        PlatformUtil::getInstance()->readyShowVideoAD(VKVideoType::Continue);
    });
    videoButton_->initScale(videoButtonScale());
    videoButton_->setPosition(window().width / 2, window().height / 2 - kVideoDrop);
    bool chinese = deviceLanguage() == Language::Chinese;
    auto* text = engine::Label::createWithTTF(chinese ? "不，还是算了" : "No, thank you",
                                              chinese ? "cn_content.ttf" : "en_content.ttf", kDeclineSize);
    text->setColor(kTextColour);
    declineItem_ = engine::MenuItemLabel::create(text, [](engine::MenuItem*) {
        // Without this the count-down could run out as well and ask for the game-over layer a
        // second time.
        stopDownCount();
        MusicManager::getInstance()->playEffect(EffectType::Button);
        if (GameLayerBase* game = GameLayerBase::instance) {
            game->gotoGameoverLayer();
        }
    });
    // The place is derived from the video button, which must be positioned first: in a window 1920
    // high the button is at 660 and this text at 310.
    declineItem_->setPosition(window().width / 2, videoButton_->positionY() - kDeclineDrop);
    auto* menu = engine::Menu::create(videoButton_, declineItem_);
    // With the menu at the origin, the item positions computed from the window size apply
    // unchanged.
    menu->setPosition({0, 0});
    addChild(menu);
}

// Only an offer that is still showing revives: one that has gone with its scene does nothing.
void GLContinueDialog::videoCompleted() {
    if (!isRunning()) {
        return;
    }
    runLeave();
    // The game may already be gone, in which case the dialog just leaves.
    if (GameLayerBase* game = GameLayerBase::instance) {
        game->continueGame();
    }
}

bool GLContinueDialog::enableContinue(int) {
    // The argument is ignored: a continue can be offered only while a video is available to pay
    // for it.
    return PlatformUtil::getInstance()->hasVideo();
}
