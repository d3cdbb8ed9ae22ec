/*
 * Wraps one endless move in a speed action and steers it through the factor: 0 holds it, 1 is
 * normal speed.
 */
#include "Classes/scene/SceneBase/GLScrollNode.h"

#include "engine/actions/Actions.h"

void GLScrollNode::startScroll(engine::Vec2 velocity) {
    scroll_ = engine::speed(engine::repeatForever(engine::moveBy(1, velocity)), 1);
    run(scroll_);
}

void GLScrollNode::stopScroll() {
    stopAllActions();
}

void GLScrollNode::pauseScroll() {
    paused_ = true;
    if (scroll_) {
        scroll_->setFactor(0);
    }
}

void GLScrollNode::resumeScroll() {
    paused_ = false;
    if (scroll_) {
        scroll_->setFactor(1);
    }
}

void GLScrollNode::speedUp(float factor) {
    // A request made while paused is dropped, not remembered: resumeScroll goes back to 1.
    if (!paused_ && scroll_) {
        scroll_->setFactor(factor);
    }
}

void GLScrollNode::slowDown(float factor) {
    speedUp(factor);
}

float GLScrollNode::getScrollFactor() const {
    return scroll_ ? scroll_->factor() : 0;
}
