/*
 * Picks by device language between a sprite and a label; the size reaches only the label, so a
 * picture keeps its own dimensions.
 */
#include "Classes/view/LabelSpriteCreator.h"

#include "Classes/util/Language.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

engine::Node* LabelSpriteCreator::create(const std::string& image, const std::string& text, float size) {
    if (deviceLanguage() == Language::Chinese) {
        return engine::Sprite::create(image);
    }
    engine::Label* label = engine::Label::createWithTTF(text, "en_content.ttf", size);
    label->setColor({0, 0, 0});
    return label;
}
