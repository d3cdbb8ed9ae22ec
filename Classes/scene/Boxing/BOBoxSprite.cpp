/*
 * Builds a crate and its barrier from the same picture; setBarrierStatus then changes the
 * barrier's state, visibility and place together.
 */
#include "Classes/scene/Boxing/BOBoxSprite.h"

namespace {

constexpr const char* kPicture = "bo_box.png";
constexpr int kBarrierZ = -1;
constexpr float kUpright = 90;

}  // namespace

bool BOBoxSprite::init() {
    if (!GLSPrite::init(kPicture)) {
        return false;
    }
    // The scaled height comes to 200 * 1.05 = 210 units.
    setScale(kSpacing / contentSize().height * kOverlap);
    barrier_ = GLSPrite::create(kPicture);
    barrier_->setScale(kBarrierWidth / barrier_->contentSize().width);
    barrier_->setRotation(kUpright);
    addChild(barrier_, kBarrierZ);
    setBarrierStatus(false, false);
    return true;
}

void BOBoxSprite::setBarrierStatus(bool enabled, bool left) {
    barrierEnabled_ = enabled;
    barrierLeft_ = left;
    barrier_->setVisible(enabled);
    const float half = barrier_->contentSize().width * barrier_->scale() / 2;
    // In the crate's own unscaled units half is 60, so the barrier's centre lies at -55 on the
    // left, or 55 beyond the right edge.
    const float x = left ? -half + kBarrierInset : contentSize().width + half - kBarrierInset;
    barrier_->setPosition(x, contentSize().height / 2);
}
