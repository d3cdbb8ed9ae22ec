#include "Classes/scene/SceneBase/VKLabel.h"

#include "engine/ui/Label.h"

namespace {

constexpr int kCellWidth = 210;
constexpr int kCellHeight = 280;

const char* atlasOf(VKLabelType type) {
    return int(type) >= int(VKLabelType::White) ? "gl_number_wh.png" : "gl_number_bl.png";
}

}  // namespace

bool VKLabel::init(VKLabelType type, float height) {
    // The digits sit in a child at this node's bottom-left corner, so that this node's
    // anchor, size and scale are those of the number.
    digits_ = engine::Label::createWithCharMap("0", atlasOf(type), kCellWidth, kCellHeight, '0');
    digits_->setAnchor({0, 0});
    addChild(digits_);
    setAnchor({0.5f, 0.5f});
    setContentSize(digits_->contentSize());
    originScale = height / kCellHeight;
    setScale(originScale);
    return true;
}

void VKLabel::setNumber(int number) {
    curNumber = number;
    setString(std::to_string(number));
}

void VKLabel::setString(const std::string& text) {
    digits_->setString(text);
    setContentSize(digits_->contentSize());
}

const std::string& VKLabel::getString() const {
    return digits_->text();
}

void VKLabel::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    digits_->setOpacity(opacity);
}

void VKLabel::setColor(engine::Color3B colour) {
    Node::setColor(colour);
    digits_->setColor(colour);
}
