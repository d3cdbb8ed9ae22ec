/*
 * Types a letter onto the screen one character per tick, in Chinese or English by the device
 * language, then fades in a row of buttons. The count of shown bytes is the only progress kept:
 * each tick advances it and redraws the label from the start of the text. The tick that reaches
 * the end unschedules itself, so the menu is added once per run.
 */
#include "Classes/scene/ToPlayerLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/MailLayer.h"
#include "Classes/scene/ScreenText.h"
#include "Classes/util/Language.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kChineseLetter =
    "亲爱的朋友：\n\n   您好！\n\n   看到这里，说明您已经体验完了“图布维克”里的所有游戏。非常感谢您的支持！"
    "希望您能喜欢这个游戏系列！更多好玩、虐心的多尔文游戏，敬请期待！\n\n   祝您玩得开心，生活愉快！";
constexpr const char* kEnglishLetter =
    "Dear friend:\n\n"
    "Thank you for playing all the dorvin games! \n\n"
    "More exciting dorvin games coming your way soon!";

constexpr float kTextSize = 65;  // on a canvas 1080 wide
constexpr float kCanvasWidth = 1080;
constexpr float kMargin = 100;   // left and right of the text
constexpr float kTextTop = 120;  // from the window's top
constexpr float kLineHeight = 100;
constexpr float kChineseTick = 0.1f, kEnglishTick = 0.05f;  // seconds per character
constexpr float kRowY = 280;
constexpr float kMenuFade = 1;

bool chinese() {
    return deviceLanguage() == Language::Chinese;
}

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool ToPlayerLayer::init() {
    engine::Layer::init();
    addVarBg();
    text_ = chinese() ? kChineseLetter : kEnglishLetter;
    // The text size follows the window width: 720 gives 65 * 720 / 1080, about 43.
    label_ = createScreenText("", kTextSize * window().width / kCanvasWidth, window().width - 2 * kMargin);
    // Anchored at its top left corner, the label grows downwards while the first line stays in
    // place.
    label_->setAnchor({0, 1});
    label_->setPosition(kMargin, window().height - kTextTop);
    label_->setColor(kInkColour);
    label_->setLineHeight(kLineHeight);
    addChild(label_);
    startUpdate();
    return true;
}

void ToPlayerLayer::startUpdate() {
    shownBytes_ = 0;
    schedule(&ToPlayerLayer::updateText, chinese() ? kChineseTick : kEnglishTick);
}

void ToPlayerLayer::updateText(float /*dt*/) {
    size_t at = size_t(shownBytes_);
    shownBytes_ += 1;
    // A byte of 0x80 or more starts a wide character, so the count moves by three and substr never
    // cuts one apart. The six characters of the Chinese greeting line take six ticks and 18 bytes;
    // the line break after it adds one. The English letter is plain ASCII and advances byte by
    // byte.
    if (at < text_.size() && static_cast<unsigned char>(text_[at]) >= 0x80) {
        shownBytes_ += 2;  // the letter's wide characters are three bytes long
        if (chinese()) {
            MusicManager::getInstance()->playEffect(EffectType::LaLeft);
        }
    }
    if (size_t(shownBytes_) >= text_.size()) {
        shownBytes_ = int(text_.size());
        unschedule(&ToPlayerLayer::updateText);
        showMenu(true);
    }
    label_->setString(text_.substr(0, size_t(shownBytes_)));
}

void ToPlayerLayer::showMenu(bool fade) {
    engine::Menu* menu = MailLayer::createButtonRow(kRowY);
    addChild(menu);
    if (fade) {
        // Starts out transparent so that the fade has something to bring in; without `fade` the
        // row shows at once.
        menu->setOpacity(0);
        menu->run(engine::fadeIn(kMenuFade));
    }
}
