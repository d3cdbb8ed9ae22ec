/*
 * Lays out a page with the letter picture at the top and a row of three buttons near the bottom,
 * both at heights chosen by the device language. The row is built by a static method, so other
 * pages can use it without a MailLayer.
 */
#include "Classes/scene/MailLayer.h"

#include "Classes/util/Language.h"
#include "Classes/view/ButtonGenerator.h"
#include "engine/core/Director.h"

namespace {

// The Chinese letter is longer: it starts higher and its buttons sit lower.
constexpr float kChineseTop = 100, kEnglishTop = 250;  // from the window's top to the letter's
// Measured upwards from the window's bottom edge, unlike the tops above.
constexpr float kChineseRow = 280, kEnglishRow = 380;
constexpr float kRowGap = 300;

}  // namespace

bool MailLayer::init() {
    engine::Size w = engine::director().visibleSize();
    bool chinese = deviceLanguage() == Language::Chinese;
    addVarBgAndViews();
    auto* letter = engine::Sprite::create("mail_text.png");
    float top = chinese ? kChineseTop : kEnglishTop;
    // y grows upwards and the picture is placed by its middle: in a window 1920 high, an English
    // letter 800 high sits at 1920 - 250 - 400 = 1270.
    letter->setPosition(w.width / 2, w.height - top - letter->contentSize().height / 2);
    addChild(letter);
    addChild(createButtonRow(chinese ? kChineseRow : kEnglishRow));
    return true;
}

engine::Menu* MailLayer::createButtonRow(float y) {
    float centre = engine::director().visibleSize().width / 2;
    ButtonGenerator* buttons = ButtonGenerator::getInstance();
    VKScaleButton* row[] = {buttons->getHomeButton(), buttons->getGlobalShareButton(),
                            buttons->getCommentButton()};
    auto* menu = engine::Menu::create();
    // With the menu at the origin, the items' positions count from its parent's origin.
    menu->setPosition(0, 0);
    // Starts one gap left of the centre, so the middle button is centred: 240, 540 and 840 in a
    // window 1080 wide.
    float x = centre - kRowGap;
    for (VKScaleButton* item : row) {
        item->initScale(1);
        item->setPosition(x, y);
        menu->addChild(item);
        x += kRowGap;
    }
    return menu;
}
