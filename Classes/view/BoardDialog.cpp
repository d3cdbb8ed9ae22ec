#include "Classes/view/BoardDialog.h"

#include "engine/core/Director.h"

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 100};

}  // namespace

bool BoardDialog::init() {
    QDDialog::init();
    closeOnTouch_ = true;
    whiteLayer_ = nullptr;
    engine::Size window = engine::director().visibleSize();
    content_ = engine::Node::create();
    content_->setPosition(window.width / 2, window.height / 2);
    addChild(content_);
    board_ = GLSPrite::create("gl_board.png");
    board_->setPosition(0, 0);
    content_->addChild(board_);
    return true;
}

bool BoardDialog::onTouchBegan(engine::Touch& /*touch*/) {
    if (closeOnTouch_) {
        runLeave();
    }
    return true;
}

void BoardDialog::addWhiteLayer() {
    engine::Size window = engine::director().visibleSize();
    whiteLayer_ = engine::LayerColor::create(kWhite, window.width, window.height);
    addChild(whiteLayer_);
}

void BoardDialog::removeWhiteLayer() {
    if (whiteLayer_) {
        whiteLayer_->removeFromParent();
        whiteLayer_ = nullptr;
    }
}
