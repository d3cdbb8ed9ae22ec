/*
 * Lets the player type a friend code on a digit pad, shows it in a row of slots and judges it as
 * soon as the last slot is filled. The slots themselves hold the input: the next digit goes into
 * the first empty one, delete clears the last filled one, and the code is read back from them.
 * Judging empties the row and opens it for another try, whatever the outcome. An accepted code is
 * announced by notification, and the layer closes once no more codes can be taken.
 */
#include "Classes/scene/FriendCode/FCFilledNumberBoard.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/FriendCode/FCFilledNumberNode.h"
#include "Classes/scene/FriendCode/FCSelectedNumberButton.h"
#include "Classes/scene/FriendCode/FriendCodeLayer.h"
#include "Classes/util/FriendCodeManager.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "engine/ui/Menu.h"
#include "helper/share/ToastUtil.h"

namespace {

constexpr float kKeyGap = 250;   // between keys, both ways
constexpr float kKeysTop = 300;  // the first row above the window's centre
constexpr int kZeroKey = 10;     // 0 sits below the middle of the three rows
constexpr int kDeleteKey = 11;
constexpr float kSlotGap = 100;
constexpr float kSlotsLeft = 250;  // the first slot left of the window's centre
constexpr float kSlotsDrop = 450;  // below the window's top
constexpr float kSlotScale = 0.3f;
constexpr int kSlotCount = FriendCodeManager::kCodeLength;

engine::Size window() {
    return engine::director().visibleSize();
}

// Index counts from 0, three to a row. Digit 5 has index 4, so it sits in row 1, column 1: on the
// window's middle line and 300 - 250 = 50 above its centre. Index 9, left of the 0, stays empty.
engine::Vec2 keyPosition(int index) {
    const int row = index / 3, column = index % 3;
    return {window().width / 2 - kKeyGap + float(column) * kKeyGap,
            window().height / 2 + kKeysTop - float(row) * kKeyGap};
}

void toast(const char* picture) {
    ToastUtil::getInstance()->showTextWithFileName(picture, true);
}

}  // namespace

bool FCFilledNumberBoard::init() {
    accepting_ = true;
    addKeys();
    addSlots();
    return true;
}

void FCFilledNumberBoard::addKeys() {
    auto* menu = engine::Menu::create();
    menu->setPosition({0, 0});
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = FCSelectedNumberButton::create(digit, [this](int d) { addDigit(d); });
        key->setPosition(keyPosition(digit == 0 ? kZeroKey : digit - 1));
        menu->addChild(key);
    }
    auto* erase = VKScaleButton::create("btn_delete.png", [this](engine::MenuItem*) { deleteDigit(); });
    erase->initScale(1);
    erase->setPosition(keyPosition(kDeleteKey));
    menu->addChild(erase);
    addChild(menu);
}

void FCFilledNumberBoard::addSlots() {
    container_ = engine::Node::create();
    addChild(container_);
    for (int i = 0; i < kSlotCount; ++i) {
        auto* slot = FCFilledNumberNode::create();
        slot->setPosition(window().width / 2 - kSlotsLeft + float(i) * kSlotGap,
                          window().height - kSlotsDrop);
        slot->setScale(kSlotScale);
        container_->addChild(slot);
        // Pushed from left to right, so a slot's index is also its digit's place in the code.
        slots_.push_back(slot);
    }
}

// Gives -1 for an empty row. Stopping at the first empty slot is enough because digits are added
// and removed only at the right end, so the filled slots have no holes.
int FCFilledNumberBoard::getLastFilledIndex() const {
    for (int i = 0; i < kSlotCount; ++i) {
        if (!slots_[size_t(i)]->isFilled()) {
            return i - 1;
        }
    }
    return kSlotCount - 1;
}

// Kept as text, so leading zeros count.
std::string FCFilledNumberBoard::enteredCode() const {
    std::string code;
    for (int i = 0; i <= getLastFilledIndex(); ++i) {
        code += char('0' + slots_[size_t(i)]->getDigit());
    }
    return code;
}

void FCFilledNumberBoard::addDigit(int digit) {
    int next = getLastFilledIndex() + 1;
    // Digits are ignored while a full code is being judged; checkData opens the board again.
    if (!accepting_ || next >= kSlotCount) {
        return;
    }
    slots_[size_t(next)]->fill(digit);
    if (next == kSlotCount - 1) {
        accepting_ = false;
        checkData();
    }
}

void FCFilledNumberBoard::deleteDigit() {
    // The click sounds even when there is nothing to delete.
    MusicManager::getInstance()->playEffect(EffectType::Button);
    int last = getLastFilledIndex();
    if (last >= 0) {
        slots_[size_t(last)]->empty();
    }
}

void FCFilledNumberBoard::emptySlots() {
    for (FCFilledNumberNode* slot : slots_) {
        slot->empty();
    }
}

void FCFilledNumberBoard::checkData() {
    FriendCodeManager* codes = FriendCodeManager::getInstance();
    // The code must be read before the slots are emptied, as it is stored nowhere else.
    std::string code = enteredCode();
    emptySlots();
    accepting_ = true;
    // The order of the tests decides the message. A code used before is caught ahead of the
    // validity test, so it cannot reach the reward branch a second time.
    if (code == codes->getUserDorvinCode()) {
        toast("text_notowncode.png");
    } else if (codes->isCodeInFilledDorvinCodes(code)) {
        toast("text_notsamecode.png");
    } else if (codes->isDorvinCode(code)) {
        codes->acceptFilledDorvinCode(code);
        engine::NotificationCenter::instance().post("EVENT_COIN_CHANGED");
        toast("text_get2000coins.png");
        // Asked after the code has been accepted, so that the newest one counts towards the limit.
        if (codes->isFullOfFilledFriendCodes()) {
            engine::NotificationCenter::instance().post("EVENT_FRIENDCODE_FULL");
            FriendCodeLayer::close();
        }
    } else {
        toast("text_errorcode.png");
    }
}
