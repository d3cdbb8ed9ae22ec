/*
 * Picks the font by the device language at each call and returns a coloured label for the caller
 * to place.
 */
#include "Classes/scene/ScreenText.h"

#include "Classes/util/Language.h"

engine::Label* createScreenText(const std::string& text, float size, float width, engine::TextAlign align) {
    const char* font = deviceLanguage() == Language::Chinese ? "cn_content.ttf" : "en_content.ttf";
    engine::Label* label = engine::Label::createWithTTF(text, font, size, width, align);
    label->setColor(kInkColour);
    return label;
}
