/*
 * Fills a board of fixed size with centred text in a font chosen by device language. If a picture
 * is named, it stands to the right of the text, and the two are centred together.
 */
#include "Classes/view/TextLayer.h"

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/util/Language.h"

namespace {

constexpr engine::Size kBoard{700, 850};
constexpr float kMargin = 150;  // the text's width is the board's less this
constexpr float kTextSize = 75;
constexpr float kLineHeight = 85;
constexpr engine::Color3B kTextColour{46, 46, 46};

}  // namespace

TextLayer* TextLayer::create(const std::string& text, const std::string& image) {
    return engine::create<TextLayer>(text, image);
}

bool TextLayer::init(const std::string& text, const std::string& image) {
    BoardBase::init(kBoard);
    const char* font = deviceLanguage() == Language::Chinese ? "cn_content.ttf" : "en_content.ttf";
    // Text alone gets a width of 700 - 150 = 550; beside a picture it is given 0 instead.
    float width = image.empty() ? kBoard.width - kMargin : 0;
    label_ = engine::Label::createWithTTF(text, font, kTextSize, width, engine::TextAlign::Center);
    label_->setColor(kTextColour);
    label_->setLineHeight(kLineHeight);
    label_->setPosition(0, 0);
    addChild(label_);
    if (!image.empty()) {
        GLSPrite* picture = GLSPrite::create(image);
        float pictureWidth = picture->contentSize().width;
        // For a label 300 wide and a picture 100 wide, the label's centre is at -50 and the
        // picture's at -50 + 150 + 50 = 150, so the pair spans -200 to 200.
        label_->setPositionX(-pictureWidth / 2);
        picture->setPosition(label_->positionX() + label_->contentSize().width / 2 + pictureWidth / 2, 0);
        addChild(picture);
    }
    addCloseButton();
    return true;
}
