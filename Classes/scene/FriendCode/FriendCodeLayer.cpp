/*
 * Assembles the dialog from an explanation picture, the player's own code and the keypad, and
 * keeps a static pointer to the dialog last initialised. close() works through that pointer, so
 * callers need no reference to the dialog.
 */
#include "Classes/scene/FriendCode/FriendCodeLayer.h"

#include "Classes/scene/FriendCode/FCFilledNumberBoard.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/FriendCodeManager.h"
#include "engine/core/Director.h"

namespace {

constexpr float kInfoDrop = 250;  // below the window's top
constexpr float kInfoScale = 0.9f;
constexpr float kOwnCodeY = 250;
constexpr float kOwnCodeGap = 20;  // between the picture and the digits
constexpr float kOwnCodeHeight = 80;

}  // namespace

// The keypad's codes are never written to the log: each valid one is worth coins to whoever
// reads them.
bool FriendCodeLayer::init() {
    current_ = this;
    engine::Size window = engine::director().visibleSize();
    addVarBgAndViews();
    addCloseButton({});
    addCoinUI();
    auto* info = GLSPrite::create("text_fcinfo.png");
    info->setPosition(window.width / 2, window.height - kInfoDrop);
    info->setScale(kInfoScale);
    addChild(info);
    addOwnCode();
    board_ = FCFilledNumberBoard::create();
    addChild(board_);
    return true;
}

FriendCodeLayer::~FriendCodeLayer() {
    // A newer dialog may already have taken over the pointer; an older one being destroyed must
    // not clear it.
    if (current_ == this) {
        current_ = nullptr;
    }
}

void FriendCodeLayer::addOwnCode() {
    engine::Size window = engine::director().visibleSize();
    auto* picture = GLSPrite::create("text_myfc.png");
    picture->setAnchor({0, 0.5f});
    auto* code = VKLabel::create(VKLabelType::Score, kOwnCodeHeight);
    code->setAnchor({0, 0.5f});
    code->setString(FriendCodeManager::getInstance()->getUserDorvinCode());
    float pictureWidth = picture->contentSize().width;
    // Centres picture, gap and digits as one group. In a window 1080 wide, a picture of 300 and
    // digits of 200 give x = 540 - 520 / 2 = 280; the digits then run from 600 to 800.
    float x = window.width / 2 - (pictureWidth + kOwnCodeGap + code->getLength()) / 2;
    picture->setPosition(x, kOwnCodeY);
    code->setPosition(x + pictureWidth + kOwnCodeGap, kOwnCodeY);
    addChild(picture);
    addChild(code);
}

void FriendCodeLayer::close() {
    // Closing when no dialog is registered does nothing.
    if (current_) {
        current_->runLeave();
    }
}
