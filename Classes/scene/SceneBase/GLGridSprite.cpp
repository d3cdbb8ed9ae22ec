/*
 * Fits the cell's picture to a width and plays the landing effect from timers. The shadow is a
 * child reached through shadow_, which is null while none is shown.
 */
#include "Classes/scene/SceneBase/GLGridSprite.h"

#include "engine/actions/Actions.h"

namespace {

constexpr float kShadowLead = 0.1f;  // the shadow shows this long before the landing
constexpr float kShadowTime = 0.2f;
constexpr float kDip = 10, kDipTime = 0.1f;

}  // namespace

bool GLGridSprite::init(float width) {
    if (!Sprite::init("gl_grid.png")) {
        return false;
    }
    float picture = contentSize().width;
    if (picture > 0) {
        // One factor for both axes keeps the picture's shape.
        setScale(width / picture);
    }
    shadow_ = nullptr;
    return true;
}

void GLGridSprite::addShadow() {
    removeShadow();  // one shadow at a time
    shadow_ = engine::Sprite::create("gl_shadow.png");
    shadow_->setAnchor({0.5f, 0.35f});
    // In the picture's own units, because the child takes on the cell's scale.
    shadow_->setPosition(contentSize().width / 2, contentSize().height / 2);
    shadow_->setScale(1.8f);
    addChild(shadow_);
}

void GLGridSprite::removeShadow() {
    if (shadow_) {
        shadow_->removeFromParent();
        shadow_ = nullptr;
    }
}

void GLGridSprite::willBeVisieted(float t) {
    // With t = 0.5 the shadow shows at 0.4 and goes at 0.6, while the dip lasts from 0.5 to 0.7.
    scheduleOnce(
        "showShadowDelay",
        [this](float) {
            addShadow();
            scheduleOnce(
                "removeShadowDelay", [this](float) { removeShadow(); }, kShadowTime);
        },
        t - kShadowLead);
    scheduleOnce(
        "bounceDownDelay",
        [this](float) {
            // Equal moves down and up bring the cell back to where it was.
            run(engine::sequence(engine::moveBy(kDipTime, {0, -kDip}), engine::moveBy(kDipTime, {0, kDip})));
        },
        t);
}
