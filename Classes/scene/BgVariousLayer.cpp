/*
 * Keeps full-screen pictures stacked and fades out the top one, so that the next shows through
 * from beneath. changingBgSprite and sendTopToBottom lead to each other through the end of the
 * fade, which makes an endless loop, with topIndex_ following the picture on top.
 */
#include "Classes/scene/BgVariousLayer.h"

#include <string>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kFadeTime = 3;

}  // namespace

bool BgVariousLayer::init() {
    engine::Layer::init();
    std::vector<std::string> pictures{"re_bg.png", "sk_bg.png", "fl_bg.png", "or_bg.png"};
    glrandom::shuffle(pictures);
    engine::Size w = engine::director().visibleSize();
    for (const std::string& picture : pictures) {
        auto* sprite = engine::Sprite::create(picture);
        engine::Size size = sprite->contentSize();
        sprite->setPosition(w.width / 2, w.height / 2);
        if (size.width > 0 && size.height > 0) {
            sprite->setScale(w.width / size.width, w.height / size.height);
        }
        // The four pictures get z 0 to -3, so the first of the shuffled list is on top, matching a
        // topIndex_ of 0.
        addChild(sprite, nextZ_--);
        sprites_.emplace_back(sprite);
    }
    changingBgSprite();
    return true;
}

void BgVariousLayer::changingBgSprite() {
    sprites_[size_t(topIndex_)]->run(
        engine::sequence(engine::fadeOut(kFadeTime), engine::call([this] { sendTopToBottom(); })));
}

void BgVariousLayer::sendTopToBottom() {
    engine::Sprite* top = sprites_[size_t(topIndex_)];
    // The fade left the picture transparent, and it has to be opaque again by the time it is next
    // uncovered.
    top->setOpacity(255);
    top->setLocalZ(nextZ_--);
    topIndex_ = (topIndex_ + 1) % int(sprites_.size());
    changingBgSprite();
}
