/*
 * Turns touches into jumps of the layer's hero. The listener exists from onEnter() to onExit();
 * its callbacks hold this node's pointer, so it has to go when the node leaves the scene. The
 * hero's landing switches canTouch_ on through instance.
 */
#include "Classes/scene/JumpingFool/JFPowerNode.h"

#include "Classes/scene/JumpingFool/JFJumper.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "engine/core/Director.h"
#include "engine/scene/ProgressTimer.h"

using namespace engine;

JFPowerNode* JFPowerNode::instance = nullptr;

bool JFPowerNode::init() {
    instance = this;
    canTouch_ = true;
    ring_ = ProgressTimer::create(Sprite::create("gl_dot.png"));
    ring_->setType(ProgressTimer::Type::Radial);
    float height = ring_->contentSize().height;
    // Avoids dividing by a height of 0; a picture 128 high is scaled by 2.
    if (height > 0) {
        ring_->setScale(kRingHeight / height);
    }
    ring_->setPosition(JFJumper::standPoint());
    ring_->setPercentage(0);
    addChild(ring_);
    return true;
}

void JFPowerNode::onEnter() {
    Node::onEnter();
    // Entering again with a listener in place must not add a second one, or a tap could count
    // twice.
    if (listener_) {
        return;
    }
    listener_ = director().events().addTouchListener(this, true);
    listener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
}

void JFPowerNode::onExit() {
    if (listener_) {
        director().events().remove(listener_);
        listener_.reset();
    }
    Node::onExit();
}

bool JFPowerNode::onTouchBegan(Touch&) {
    JumpingFoolGameLayer* layer = JumpingFoolGameLayer::instance;
    JFJumper* hero = layer ? layer->getJumper() : nullptr;
    // A refused touch is not claimed, so other listeners can still get it.
    if (!canTouch_ || !hero || hero->getGlRoleDead()) {
        return false;
    }
    hero->jump(0);
    return true;
}

void JFPowerNode::onTouchMoved(Touch&) {}

void JFPowerNode::onTouchEnded(Touch&) {}
