/*
 * Registers a touch listener when the node enters the scene and removes it on exit; the held
 * listener doubles as the mark that one is registered.
 */
#include "Classes/scene/SceneBase/GLTouchNode.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

void GLTouchNode::onEnter() {
    GLNode::onEnter();
    if (listener_) {
        return;  // entered twice in a row
    }
    listener_ = engine::director().events().addTouchListener(this, false);
    listener_->onBegan = [](engine::Touch&) { return true; };
    listener_->onMoved = [](engine::Touch&) {};
    listener_->onEnded = [](engine::Touch&) {};
}

void GLTouchNode::onExit() {
    engine::director().events().removeAll(this);
    // Without the reset, a later onEnter would return early and register nothing.
    listener_.reset();
    GLNode::onExit();
}
