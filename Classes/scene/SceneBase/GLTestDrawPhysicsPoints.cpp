/*
 * A screen for tracing a physics outline over a picture by touch. Each touch leaves a dot and
 * records a point measured from the picture's centre. One button ties the points to the picture as
 * a body and logs them, another moves to the next picture and the third starts over. The logged
 * text has the form that the text version of GLSPrite::tiePhysicsPolygon reads.
 */
#include "Classes/scene/SceneBase/GLTestDrawPhysicsPoints.h"

#include <cmath>

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/util/Language.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

namespace {

constexpr GLBitmask kOutlineMasks{1, 1, 1};
constexpr int kMenuZ = 1000;
constexpr float kTextSize = 150;
constexpr float kCorner = 100;  // the texts' distance from the window's sides
constexpr float kDotSize = 20;

engine::Size window() {
    return engine::director().visibleSize();
}

engine::MenuItemLabel* textButton(const char* text, engine::Vec2 at, const std::function<void()>& action) {
    const char* font = deviceLanguage() == Language::Chinese ? "cn_content.ttf" : "en_content.ttf";
    auto* label = engine::Label::createWithTTF(text, font, kTextSize);
    label->setColor({0, 0, 0});
    auto* item = engine::MenuItemLabel::create(label, [action](engine::MenuItem*) { action(); });
    item->setPosition(at);
    return item;
}

}  // namespace

bool GLTestDrawPhysicsPoints::init() {
    engine::Layer::init();
    addBackgroundWithColor({255, 255, 255, 255});
    dotNode_ = engine::Node::create();
    addChild(dotNode_);
    // Also puts up the first picture, and needs `dotNode_` to be there already.
    clearData();
    addMenu();
    return true;
}

void GLTestDrawPhysicsPoints::addMenu() {
    engine::Size w = window();
    auto* menu = engine::Menu::create(
        textButton("下一个", {kCorner, w.height - kCorner}, [this] { showNext(); }),
        textButton("展示效果", {w.width - kCorner, w.height - kCorner}, [this] { showEffect(); }),
        textButton("清空", {w.width - kCorner, kCorner}, [this] { clearData(); }));
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

void GLTestDrawPhysicsPoints::clearData() {
    points_.clear();
    dotNode_->removeAllChildren();
    // Null on the first call, from init. Later the old picture goes along with any body tied to
    // it, so points, dots and outline are reset together.
    if (picture_) {
        picture_->removeFromParent();
    }
    picture_ = GLSPrite::create(pictures_[size_t(index_)]);
    picture_->setPosition(window().width / 2, window().height / 2);
    addChild(picture_);
}

void GLTestDrawPhysicsPoints::showNext() {
    // With five pictures, index 4 is followed by 0. The list must not be empty, or the remainder
    // would divide by zero.
    index_ = (index_ + 1) % int(pictures_.size());
    clearData();
}

bool GLTestDrawPhysicsPoints::eventTouchBegan(engine::Touch& touch) {
    auto* dot = engine::Sprite::create("gl_dot.png");
    if (dot->contentSize().width > 0) {
        dot->setScale(kDotSize / dot->contentSize().width);
    }
    dot->setPosition(touch.location);
    dotNode_->addChild(dot);
    engine::Size size = picture_->contentSize();
    // Local coordinates start at the picture's corner, so half the size is taken off: on a 200 x
    // 100 picture a touch at (150, 50) is stored as (50, 0). The order of touches is the order of
    // the outline.
    points_.push_back(picture_->convertToLocal(touch.location) -
                      engine::Vec2{size.width / 2, size.height / 2});
    return true;
}

void GLTestDrawPhysicsPoints::showEffect() {
    // A setting of the director, which nothing in this class turns off again.
    engine::director().setDrawBodies(true);
    picture_->tiePhysicsPolygon(kOutlineMasks, 0, points_.data(), int(points_.size()), false, false);
    engine::logInfo("# index:{} physics point:{}", index_, pointText());
}

std::string GLTestDrawPhysicsPoints::pointText() const {
    std::string text;
    for (engine::Vec2 point : points_) {
        // The cast cuts toward zero, so 12.7 becomes 12 and -3.9 becomes -3, while the tied body
        // keeps the exact points. The text ends with a comma.
        text += std::to_string(int(point.x)) + "," + std::to_string(int(point.y)) + ",";
    }
    return text;
}
