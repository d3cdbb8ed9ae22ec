#include "Classes/view/BoardBase.h"

#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/ui/Menu.h"

namespace {

constexpr float kCloseInset = 120;  // from the board's top-right corner to the button's centre
constexpr float kCloseScale = 0.8f;

}  // namespace

bool BoardBase::init(engine::Size size) {
    QDDialog::init();
    boardSize_ = size;
    endFunc_ = {};
    engine::Size window = engine::director().visibleSize();
    setPosition(window.width / 2, window.height / 2);
    addGrayLayer({-window.width / 2, -window.height / 2});
    engine::NineSliceSprite* board = engine::NineSliceSprite::create("ui_board.png");
    board->setAnchor({0.5f, 0.5f});
    board->setContentSize(size);
    board->setPosition(0, 0);
    addChild(board);
    return true;
}

VKScaleButton* BoardBase::addCloseButton() {
    VKScaleButton* button = VKScaleButton::create("btn_close.png", [this](engine::MenuItem*) {
        engine::Ref<BoardBase> keep(this);  // the end function may change the scene
        if (endFunc_) {
            endFunc_();
        }
        runLeave();
    });
    button->setPosition(boardSize_.width / 2 - kCloseInset, boardSize_.height / 2 - kCloseInset);
    button->initScale(kCloseScale);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    addChild(menu);
    return button;
}

BoardBase::EndFunc BoardBase::getEndfunc() {
    return endFunc_;
}

void BoardBase::setEndfunc(EndFunc endFunc) {
    endFunc_ = std::move(endFunc);
}
