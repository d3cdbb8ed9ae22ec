// The input of the jumping game: a listener of its own, present while the node is in the
// scene, that makes the hero jump and swallows the touches it takes.
#pragma once

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
}

class JFPowerNode : public engine::Node {
public:
    static JFPowerNode* create() { return engine::create<JFPowerNode>(); }
    bool init();

    /// The running input node.
    static JFPowerNode* instance;

    static constexpr float kRingHeight = 256;

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);
    virtual bool getCanTouch() const { return canTouch_; }
    virtual void setCanTouch(bool canTouch) { canTouch_ = canTouch; }

private:
    engine::ProgressTimer* ring_ = nullptr;  // a child; stays empty
    std::shared_ptr<engine::TouchListener> listener_;
    // Set from the start: the first jump must not wait for a landing.
    bool canTouch_ = true;
};
