/*
 * Scales a spring from its foot and, every frame, fits a hero to the top of one.
 */
#include "Classes/scene/SceneBase/GLSpringSprite.h"

#include "engine/actions/Actions.h"

namespace {

constexpr float kSpringTop = 30;  // where the hero's feet meet the spring, in the hero's units

}  // namespace

bool GLSpringSprite::init() {
    setFrame("gl_spring.png");
    setAnchor({0.5f, 0});
    setScaleY(0);
    return true;
}

void GLSpringSprite::springIn(float duration) {
    run(engine::scaleTo(duration, 1, 0));
}

void GLSpringSprite::springOut(float duration) {
    run(engine::scaleTo(duration, 1, 1));
}

void GLSpringSprite::setPercentage(float p) {
    // A `p` of 0.25 leaves three quarters of the height.
    setScaleY(1 - p);
}

void GLSpringSprite::stopSpring() {
    stopAllActions();
    setVisible(false);
}

bool GLRoleSpringSprite::init(AnimType type, float height) {
    GLRoleSprite::init(type, height, 1);
    setAnchor({0.5f, 0});
    spring_ = GLSpringSprite::create();
    addChild(spring_, -1);
    standOnSpring();
    schedule(
        "GLRoleSpringSprite", [this](float) { standOnSpring(); }, 0);
    return true;
}

void GLRoleSpringSprite::standOnSpring() {
    float springY = kSpringTop - spring_->getFactSize(false).height;
    spring_->setPosition(contentSize().width / 2, springY);
    // Puts the hero's position at the spring's foot. With a spring 100 tall the foot is at 30 -
    // 100 = -70, and for a hero frame 200 tall the anchor is -0.35.
    setAnchor({0.5f, springY / contentSize().height});
}
